#pragma once

#include <array>

#include "core/SingletonComponent.hpp"
#include "items/Item.hpp"
#include "items/ItemPanels.hpp"
#include "items/PanelRef.hpp"

namespace delve {

// What the hero wears: one weapon, one shield and three rings, held as the inventory's own
// items. Keeps their flags and the equipment panel in step, sums the attack and defence they
// add, hands the rings' abilities to the hero, and forges the worn weapon or shield.
class EqpMgr : public SingletonComponent<EqpMgr> {
  public:
    // Number of accessory slots.
    static constexpr int AccSlots = 3;

    // The worn pieces; an empty slot holds an empty item (Id 0), never null.
    ItemPtr weapon;
    ItemPtr shield;
    std::array<ItemPtr, AccSlots> acc;
    // Attack and defence ranges added by the worn items, after the weapon-kind coefficient.
    int TOTAL_ATK_MIN = 0;
    int TOTAL_ATK_MAX = 0;
    int TOTAL_DEF_MIN = 0;
    int TOTAL_DEF_MAX = 0;
    // The equipment panel, if any.
    PanelRef<IEqpPanel> EqpPnl;

    // Every slot starts with an empty item.
    EqpMgr();

    // These take the item by value: a caller may pass a slot's own handle, which the slot
    // change would otherwise swap for the empty item under it.

    // Wears `item` as the weapon; the old weapon stays in the inventory, unworn.
    void SetWeapon(ItemPtr item, bool withMsg);
    // Wears `item` as the shield.
    void SetShield(ItemPtr item, bool withMsg);
    // Wears the ring `item` in accessory slot `index` (0..2).
    void SetAcc(ItemPtr item, int index, bool withMsg);
    // Takes a worn item off (always with its message); nothing for an unworn one.
    void RemoveEquipment(ItemPtr item);
    // Recomputes the totals and the ring abilities; called through HeroMgr::UpdateHeroStats.
    void UpdateEqpStats();
    // Raises the worn weapon by `num` levels up to its limit; false when nothing was forged.
    bool ForgeWeaponWithBook(int num);
    // Raises the worn shield by `num` levels up to its limit; false when nothing was forged.
    bool ForgeShieldWithBook(int num);

  private:
    void wear(ItemPtr& slot, const ItemPtr& item, int equipFlg);
    bool forge(Item& item, int num);
    // Recomputes the hero's numbers (and through them the totals above).
    void refresh();

    // Put into any slot that is emptied.
    ItemPtr emptyItem;
};

}  // namespace delve
