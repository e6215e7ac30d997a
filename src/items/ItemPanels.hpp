#pragma once

#include <string>

#include "items/Item.hpp"

namespace delve {

// What the inventory asks of the screen: the inventory list, its count label, the shortcut
// bar and the menus. Every call only refreshes what is shown.
class IItemPanels {
  public:
    virtual ~IItemPanels() = default;

    // The inventory panel rebuilds its list from ItemMgr::itemList.
    virtual void Redraw() = 0;
    // The count label of the inventory shows `text`.
    virtual void SetItemTotalText(const std::string& text) = 0;
    // The shortcut bar redraws all five buttons from ItemMgr::GetShortcutItem.
    virtual void UpdateScBtns() = 0;
    // The button of shortcut slot `slot` (1..5) shows `item`.
    virtual void SetScBtn(int slot, const ItemPtr& item) = 0;
    // The button of shortcut slot `slot` (1..5) forgets its entry and shows empty.
    virtual void InitScBtn(int slot) = 0;
    // Every open menu panel closes.
    virtual void hideAllMenu() = 0;
};

// What the equipment manager asks of the equipment panel.
class IEqpPanel {
  public:
    virtual ~IEqpPanel() = default;

    // Slot button `index` (0 weapon, 1 shield, 2 + i accessory i) shows `item`.
    virtual void SetEquip(const ItemPtr& item, int index) = 0;
    // The slot button of the worn `item` (EquipFlg − 1) shows empty.
    virtual void RemoveEquip(const Item& item) = 0;
    // Every slot button refreshes from what it holds.
    virtual void UpdatePnl() = 0;
    // Opens the accessory slot chooser for the ring ItemMgr::crntItem.
    virtual void ShowAccRegisterPnl() = 0;
};

// What the store manager asks of the store panel.
class IStorePanel {
  public:
    virtual ~IStorePanel() = default;

    // The store's label shows `text`.
    virtual void SetStoreTotalText(const std::string& text) = 0;
};

}  // namespace delve
