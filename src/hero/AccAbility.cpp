#include <optional>

#include "engine/Engine.hpp"
#include "hero/AccType.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "items/Item.hpp"

namespace delve {
namespace {

constexpr int AccSlotCount = 3;

// The ability a ring's Fx2 names, or nothing for a name that is no ability.
std::optional<AccType> abilityNamed(const std::string& name) {
    const auto& names = EnumNames<AccType>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<AccType>(i);
    }
    return std::nullopt;
}

}  // namespace

void HeroMgr::SetAccBenefit(const Item& item, int index) {
    if (index < 0 || index >= AccSlotCount) return;
    AccStatus& s = accStatus[index];
    s.weaponAtkMin = item.AtkLow;
    s.weaponAtkMax = item.AtkHigh;
    s.weaponAtkLv = item.AtkLow > 0 ? item.Lv : 0;
    s.shieldDefMin = item.DefLow;
    s.shieldDefMax = item.DefHigh;
    s.shieldDefLv = item.DefLow > 0 ? item.Lv : 0;
    s.ability = item.Fx2;
    s.abilityLv = item.Lv;
    ResetAccAbility();
}

void HeroMgr::InitAccBenefit(int index) {
    if (index < 0 || index >= AccSlotCount) return;
    accStatus[index] = AccStatus{};
    ResetAccAbility();
}

void HeroMgr::ResetAccAbility() {
    for (AccAbility& a : AA)
        a.Reset();
    // Big and small rings pull the hero's size one step each way from normal.
    int size = 1;
    for (const AccStatus& s : accStatus) {
        if (s.ability.empty()) continue;
        const std::optional<AccType> a = abilityNamed(s.ability);
        if (!a) {
            engine().log().Error("[HeroMgr] No ability named " + s.ability);
            continue;
        }
        AccAbility& row = AA[static_cast<std::size_t>(*a)];
        row.isActive = true;
        row.Lv += s.abilityLv;
        if (*a == AccType::smallHero) --size;
        if (*a == AccType::bigHero) ++size;
    }
    heroController* body = hero.get();
    if (body == nullptr) return;
    if (size >= 2) {
        body->SetScaleAndSpeed(2.0f, 0.6f);
    } else if (size <= 0) {
        body->SetScaleAndSpeed(0.5f, 1.4f);
    } else {
        body->SetScaleAndSpeed(1.0f, 1.0f);
    }
}

}  // namespace delve
