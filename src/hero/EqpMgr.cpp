/*
 * Puts gear on and off while keeping the slots, each item's EquipFlg and the equipment panel in
 * step. A change of gear ends in refresh, which goes to HeroMgr::UpdateHeroStats(true); that calls
 * back into UpdateEqpStats here before it redraws the hero's labels. With no HeroMgr the totals
 * are summed directly. Forging changes the worn item in place and takes the same way through
 * refresh.
 */
#include "hero/EqpMgr.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "hero/HeroMgr.hpp"
#include "hero/SwordFxType.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMessages.hpp"
#include "items/ItemMgr.hpp"
#include "lang/EnumUtil.hpp"

namespace delve {
namespace {

// Values of Item::EquipFlg: 1 for the weapon, 2 for the shield, 3 to 5 for the three rings, and 0
// for an unworn item. The panel counts its slots from 0, so it is given the flag minus one.
constexpr int WeaponFlg = 1;
constexpr int ShieldFlg = 2;
constexpr int FirstAccFlg = 3;

int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The weapon-kind coefficient applied in single precision, halves to the even neighbour;
// a product beyond int stops at its bound.
int scaled(float coef, int total) {
    // In the default rounding mode 1.5 times 3 is 4.5 and gives 4, while 1.5 times 5 is 7.5 and
    // gives 8.
    const float product = std::nearbyint(coef * static_cast<float>(total));
    // INT_MAX has no exact float, so the test is against the next power of two. Casting a float
    // outside the int range is undefined, hence both bounds are checked before the cast.
    if (product >= 2147483648.0f) return INT_MAX;
    if (product < -2147483648.0f) return INT_MIN;
    return static_cast<int>(product);
}

void markWorn(Item& item, int flg) {
    if (ItemMgr* items = ItemMgr::Inst()) {
        items->SetItemAsEquiped(item, flg);
    } else {
        item.MenuType = 3;
        item.EquipFlg = flg;
    }
}

void markUnworn(Item& item) {
    if (ItemMgr* items = ItemMgr::Inst()) {
        items->SetItemAsUnequiped(item);
    } else {
        item.MenuType = 2;
        item.EquipFlg = 0;
    }
}

}  // namespace

// Slots start with separate empty items, but every slot emptied later shares the one `emptyItem`.
// Code must test IsSet before writing to a slot's item, or the change would show up in the other
// emptied slots too.
EqpMgr::EqpMgr()
    : weapon(std::make_shared<Item>()),
      shield(std::make_shared<Item>()),
      acc{std::make_shared<Item>(), std::make_shared<Item>(), std::make_shared<Item>()},
      emptyItem(std::make_shared<Item>()) {}

void EqpMgr::wear(ItemPtr& slot, const ItemPtr& item, int equipFlg) {
    // A piece moved straight from another slot leaves that one empty, so it is never
    // counted twice.
    if (item->EquipFlg > 0 && item->EquipFlg != equipFlg) {
        // The panel is told while EquipFlg still names the old slot; markWorn below overwrites it.
        // Moving a ring from slot 0 to slot 2 takes its flag from 3 to 5 and leaves `emptyItem` in
        // acc[0].
        if (IEqpPanel* p = EqpPnl.get()) p->RemoveEquip(*item);
        for (ItemPtr* other : {&weapon, &shield, &acc[0], &acc[1], &acc[2]}) {
            if (*other == item && other != &slot) *other = emptyItem;
        }
    }
    // Unmarking comes before marking. When the same piece is put on again in its own slot, both
    // calls hit one item, and the other order would leave it worn but flagged as unworn.
    if (slot->IsSet()) markUnworn(*slot);
    markWorn(*item, equipFlg);
    slot = item;
    if (IEqpPanel* p = EqpPnl.get()) p->SetEquip(item, equipFlg - 1);
}

void EqpMgr::SetWeapon(ItemPtr item, bool withMsg) {
    if (!item) return;
    wear(weapon, item, WeaponFlg);
    if (withMsg) ShowMessage("UI_EquipItem", item->Name);
    refresh();
}

void EqpMgr::SetShield(ItemPtr item, bool withMsg) {
    if (!item) return;
    wear(shield, item, ShieldFlg);
    if (withMsg) ShowMessage("UI_EquipItem", item->Name);
    refresh();
}

void EqpMgr::SetAcc(ItemPtr item, int index, bool withMsg) {
    if (!item || index < 0 || index >= AccSlots) return;
    wear(acc[index], item, FirstAccFlg + index);
    if (HeroMgr* hero = HeroMgr::Inst()) hero->SetAccBenefit(*item, index);
    if (withMsg) ShowMessage("UI_EquipItem", item->Name);
    refresh();
}

void EqpMgr::RemoveEquipment(ItemPtr item) {
    if (!item || item->EquipFlg <= 0) return;
    if (IEqpPanel* p = EqpPnl.get()) p->RemoveEquip(*item);
    ItemPtr* slot = nullptr;
    if (item->EquipFlg == ShieldFlg) {
        slot = &shield;
    } else if (item->EquipFlg == WeaponFlg) {
        slot = &weapon;
    } else if (const int i = item->EquipFlg - FirstAccFlg; i >= 0 && i < AccSlots) {
        slot = &acc[i];
    }
    // The slot is found from the flag but emptied only if it really holds this item, so a flag
    // that disagrees with the slots cannot strip another piece. The flag is cleared afterwards,
    // since the lookup needs it.
    if (slot != nullptr && *slot == item) *slot = emptyItem;
    markUnworn(*item);
    ShowMessage("UI_RemoveItem", item->Name);
    refresh();
}

void EqpMgr::refresh() {
    if (HeroMgr* hero = HeroMgr::Inst()) {
        hero->UpdateHeroStats(true);
    } else {
        UpdateEqpStats();
    }
}

void EqpMgr::UpdateEqpStats() {
    TOTAL_ATK_MIN = 0;
    TOTAL_ATK_MAX = 0;
    TOTAL_DEF_MIN = 0;
    TOTAL_DEF_MAX = 0;
    HeroMgr* hero = HeroMgr::Inst();
    if (hero != nullptr && hero->hero) {
        hero->hero->swordFxType = StrToEnum<SwordFxType>(weapon->Fx1);
    }
    // Summed wide: five pieces at levels loaded from a save may run past int together.
    long long atkMin = weapon->GetAtkMin();
    long long atkMax = weapon->GetAtkMax();
    long long defMin = shield->GetDefMin();
    long long defMax = shield->GetDefMax();
    for (const ItemPtr& ring : acc) {
        atkMin += ring->GetAtkMin();
        atkMax += ring->GetAtkMax();
        defMin += ring->GetDefMin();
        defMax += ring->GetDefMax();
    }
    // The weapon's coefficient applies to the rings' attack as well, but not to defence. A weapon
    // minimum of 10 and a ring minimum of 5 at 1.5 make 22.5, which rounds to 22.
    const float coef = weapon->GetWeaponTypeCoef();
    TOTAL_ATK_MIN = scaled(coef, saturated(atkMin));
    TOTAL_ATK_MAX = scaled(coef, saturated(atkMax));
    TOTAL_DEF_MIN = saturated(defMin);
    TOTAL_DEF_MAX = saturated(defMax);
    if (hero != nullptr) {
        for (int i = 0; i < AccSlots; ++i) {
            // Each slot is initialised before it is filled, so a slot whose ring has neither a
            // level nor an ability gets no SetAccBenefit call.
            hero->InitAccBenefit(i);
            if (acc[i]->Lv > 0 || !acc[i]->Fx2.empty()) hero->SetAccBenefit(*acc[i], i);
        }
    }
    if (IEqpPanel* p = EqpPnl.get()) p->UpdatePnl();
}

bool EqpMgr::ForgeWeaponWithBook(int num) {
    return forge(*weapon, num);
}

bool EqpMgr::ForgeShieldWithBook(int num) {
    return forge(*shield, num);
}

bool EqpMgr::forge(Item& item, int num) {
    if (!item.IsSet()) {
        ShowMessage("UI_NothingHappened");
        return false;
    }
    if (item.Lv >= item.Lmt) {
        ShowMessage("UI_ItemIsLimitAlready");
        return false;
    }
    const bool pastLimit = item.addLv(num);
    // Landing exactly on the limit is announced like running past it.
    const bool atLimit = pastLimit || item.Lv == item.Lmt;
    ShowMessage(atLimit ? "UI_ReachedLimit" : "UI_ItemForged", item.GetNameWithLv());
    refresh();
    return true;
}

}  // namespace delve
