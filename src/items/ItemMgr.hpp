#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "engine/scene/Ref.hpp"
#include "items/Item.hpp"
#include "items/ItemPanels.hpp"
#include "items/PanelRef.hpp"
#include "save/records/itemSaveData.hpp"

namespace delve {

class itemMaterializer;
struct ItemDBData;

// The inventory: every item the hero carries, stacked where the item stacks, at most
// ITEM_LIMIT entries. Adds, sorts, uses, discards and wears items, keeps the shortcut
// slots, crafts, buys from the store, and turns the list into its saved forms and back.
class ItemMgr : public SingletonComponent<ItemMgr> {
  public:
    // Most entries the inventory may hold (a stack counts once).
    static constexpr int ITEM_LIMIT = 200;
    // Number of shortcut slots.
    static constexpr int ShortcutCount = 5;

    // The inventory in display and save order.
    std::vector<ItemPtr> itemList;
    // The entry whose action panel was opened last (a store entry while in the store).
    ItemPtr crntItem;
    // Applies the effect of a used item.
    engine::Ref<itemMaterializer> materializer;
    // The inventory panel, its count label, the shortcut bar and the menus, if any.
    PanelRef<IItemPanels> panels;

    // The single instance.
    static ItemMgr* Instance() { return Inst(); }
    // Number of entries (not the sum of counts).
    [[nodiscard]] int ITEM_COUNT() const { return static_cast<int>(itemList.size()); }

    // The count of the last entry with this id, 0 when none.
    [[nodiscard]] int CheckItemExist(int id) const;
    // Entries of `itemType` with Rare below 2; an empty list tells the player first.
    std::vector<ItemPtr> GetEqpSelList(ItemType itemType);
    [[nodiscard]] std::vector<ItemPtr> getWeaponList() const;
    [[nodiscard]] std::vector<ItemPtr> getShieldList() const;
    [[nodiscard]] std::vector<ItemPtr> getRingList() const;
    // Local time as "ddHHmmss".
    [[nodiscard]] std::string getCurrentTime() const;

    // One find of item `id`; −1 for `num` or `lv` takes the record's value.
    void addItem(int id, int num, int lv);
    // A found item with a random count or level, announced by a notice.
    void addItemWithLog(int id);
    // Restores a worn item of the legacy save at level `lv` into slot code `acc`.
    void addItemAndEquip(int id, int lv, int acc);
    // Restores a shortcut item of the legacy save with count `num` onto slot `scnum`.
    void addItemWithNumAndShortcut(int id, int num, int scnum);

    // Marks `item` worn with slot code `equipFlg`.
    void SetItemAsEquiped(Item& item, int equipFlg);
    // Marks `item` not worn.
    void SetItemAsUnequiped(Item& item);
    // Wears a weapon or a shield in its slot; other types are ignored.
    void EquipItem(const ItemPtr& item, bool withMsg);
    // Wears a ring in accessory slot `index` (0..2).
    void EquipAcc(const ItemPtr& item, int index, bool withMsg);
    // Wears crntItem; a ring first asks which accessory slot.
    void SetCrntEquipment();
    // Takes crntItem off.
    void RemoveCrntEquipment();

    // Uses one piece of `item`.
    void UseItem(const ItemPtr& item);
    void UseCrntItem();
    // Takes one piece off; an emptied entry goes unless it is on a shortcut slot.
    void decreaseItem(const ItemPtr& item);
    // Removes the entry, taking it off and off its shortcut slot first.
    void discardItem(ItemPtr item, bool withMsg);
    void discardCrntItem();
    // Empties the list; worn items and shortcut slots are left as they are.
    void discardAllItem();

    // Drops emptied entries not on a shortcut slot and orders the rest by Sort, stably.
    void SortItemList();
    // Shows ITEM_COUNT on the count label.
    void countItemTotal();
    // Redraws the shortcut bar.
    void updateShortcut();

    // The legacy records of the list, in list order.
    [[nodiscard]] std::vector<itemSaveData> getDataToSave() const;
    // Rebuilds the inventory from legacy records, re-wearing and re-linking them.
    void loadItemData(const std::vector<itemSaveData>& list);
    // Re-wears and re-links a list the save store put into itemList, without messages;
    // names and descriptions come from the records in the language spoken now.
    void restoreItemList();

    // Puts `item` on shortcut slot `slot` (1..5), moving out whatever was there.
    void SetItemToShortcut(const ItemPtr& item, int slot);
    // Puts `item` on slot `slot` while restoring, without looking at an earlier occupant.
    void SetItemToShortcutOnLoad(const ItemPtr& item, int slot);
    // The entry on slot index + 1, or null when empty.
    [[nodiscard]] ItemPtr GetShortcutItem(int index) const;
    // Empties slot `slot` (1..5).
    void resetShortcut(int slot);
    // The usable entries; an empty list tells the player first.
    std::vector<ItemPtr> GetShortcutSelList();

    // Weapons, shields and rings that can still grow; an empty list tells the player.
    std::vector<ItemPtr> GetCraftBaseList();
    // Entries of the base's type other than the base; an empty list tells the player.
    std::vector<ItemPtr> GetCraftMatList(const ItemPtr& baseItem);
    // What crafting `matItem` into `baseItem` would give: the item, its level, the cost in
    // crystals (Num) and the base's EquipFlg. Changes nothing.
    [[nodiscard]] ItemPtr GetCraftResult(const Item& baseItem, const Item& matItem) const;
    // Performs the craft that `result` previews; true when done. The items are taken by value
    // because they may be elements of itemList, which consuming the material shifts.
    bool DoCraft(ItemPtr baseItem, ItemPtr matItem, const Item& result);

    // Buys `qty` purchases of the store entry crntItem.
    void BuyItem(int qty);

  private:
    // addItem, with the limit checked only when `withinLimit`: a restored inventory comes
    // back whole, whatever its size.
    void addEntry(int id, int num, int lv, bool withinLimit);
    // The record "item" + id, or nullptr.
    [[nodiscard]] const ItemDBData* record(int id) const;
    // A new item filled from the record of `id` (the empty item when there is none).
    [[nodiscard]] ItemPtr newItem(int id) const;
    // The first entry with this id, or null.
    [[nodiscard]] ItemPtr firstEntry(int id) const;
    // Entries of one type, in list order.
    [[nodiscard]] std::vector<ItemPtr> listOfType(ItemType type) const;
    // Shows a localised message in the message box, {0} filled with `arg` when given.
    void message(const std::string& key) const;
    void message(const std::string& key, const std::string& arg) const;
    void redrawInventory();

    // The five shortcut slots, index = slot − 1; null for an empty slot.
    std::array<ItemPtr, ShortcutCount> scList{};
};

}  // namespace delve
