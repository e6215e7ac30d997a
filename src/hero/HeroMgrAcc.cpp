/*
 * Turns the rings in the accessory slots into ability flags, summed levels and the hero's size. A
 * slot change clears the whole table and adds the slots up again, so nothing has to be subtracted
 * when a ring comes off. Lookups read the table, not the slots, so a slot change counts only after
 * a rebuild.
 */
#include "hero/HeroMgr.hpp"

#include <cstdint>

#include "dungeon/DungeonRules.hpp"
#include "hero/heroController.hpp"
#include "lang/EnumUtil.hpp"

namespace delve {

namespace {

// Values outside the table read as inactive and level 0 instead of indexing past the array.
bool Indexable(AccType accType) {
    const int i = static_cast<int>(accType);
    return i >= 0 && i < HeroMgr::NumOfAbility;
}

}  // namespace

bool HeroMgr::HasAcc(AccType accType) const {
    return Indexable(accType) && AA[static_cast<std::size_t>(accType)].isActive;
}

int HeroMgr::GetAccLv(AccType accType) const {
    return Indexable(accType) ? AA[static_cast<std::size_t>(accType)].Lv : 0;
}

void HeroMgr::InitAccBenefit(int index) {
    if (index < 0 || index >= static_cast<int>(accStatus.size())) return;
    accStatus[static_cast<std::size_t>(index)] = AccStatus{};
    ResetAccAbility();
}

void HeroMgr::ResetAccAbility() {
    for (AccAbility& a : AA)
        a.Reset();
    // One smallHero and one bigHero ring cancel out to 1; two bigHero rings give 3, which has the
    // same effect as 2.
    int size = 1;
    for (const AccStatus& slot : accStatus) {
        if (slot.ability.empty()) continue;
        const AccType a = StrToEnum<AccType>(slot.ability);
        AccAbility& entry = AA[static_cast<std::size_t>(a)];
        entry.isActive = true;
        // Rings with the same ability add up: levels 2 and 3 give 5. The sum is taken in 64 bits
        // so it cannot overflow before SaturateInt.
        entry.Lv = SaturateInt(std::int64_t{entry.Lv} + slot.abilityLv);
        if (a == AccType::smallHero) --size;
        if (a == AccType::bigHero) ++size;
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
