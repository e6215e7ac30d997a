/*
 * Records one worn ring's numbers and ability name in its accessory slot, then calls
 * ResetAccAbility so that the hero's abilities follow the change.
 */
#include "hero/AccType.hpp"
#include "hero/HeroMgr.hpp"
#include "items/Item.hpp"

namespace delve {

void HeroMgr::SetAccBenefit(const Item& item, int index) {
    if (index < 0 || index >= static_cast<int>(accStatus.size())) return;
    AccStatus& s = accStatus[static_cast<std::size_t>(index)];
    s.weaponAtkMin = item.AtkLow;
    s.weaponAtkMax = item.AtkHigh;
    // Without attack the level is recorded as 0.
    s.weaponAtkLv = item.AtkLow > 0 ? item.Lv : 0;
    s.shieldDefMin = item.DefLow;
    s.shieldDefMax = item.DefHigh;
    s.shieldDefLv = item.DefLow > 0 ? item.Lv : 0;
    s.ability = item.Fx2;
    s.abilityLv = item.Lv;
    ResetAccAbility();
}

}  // namespace delve
