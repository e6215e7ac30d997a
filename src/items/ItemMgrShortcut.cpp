/*
 * Binds items to shortcut slots, recording the link both in scList and in the item's ShortcutFlg.
 * Slots count from 1 while the array counts from 0, and a flag of 0 means no slot. Slot numbers
 * out of range are ignored.
 */
#include "items/ItemMessages.hpp"
#include "items/ItemMgr.hpp"

namespace delve {
namespace {

bool validSlot(int slot) {
    return slot >= 1 && slot <= ItemMgr::ShortcutCount;
}

}  // namespace

// Moving an item from slot 2 to slot 4 first releases the occupant of 4, then empties 2, then
// links the item, so it does not end up on both.
void ItemMgr::SetItemToShortcut(const ItemPtr& item, int slot) {
    if (!item || !validSlot(slot)) return;
    ItemPtr& cell = scList[slot - 1];
    if (cell) {
        cell->ShortcutFlg = 0;
        cell = nullptr;
    }
    if (item->ShortcutFlg > 0) {
        const int old = item->ShortcutFlg;
        if (validSlot(old) && scList[old - 1] == item) scList[old - 1] = nullptr;
        item->ShortcutFlg = 0;
    }
    item->ShortcutFlg = slot;
    cell = item;
    if (IItemPanels* p = panels.get()) p->SetScBtn(slot, item);
    updateShortcut();
}

void ItemMgr::SetItemToShortcutOnLoad(const ItemPtr& item, int slot) {
    if (!item || !validSlot(slot)) return;
    item->ShortcutFlg = slot;
    scList[slot - 1] = item;
    if (IItemPanels* p = panels.get()) p->SetScBtn(slot, item);
    updateShortcut();
}

ItemPtr ItemMgr::GetShortcutItem(int index) const {
    if (index < 0 || index >= ShortcutCount) return nullptr;
    const ItemPtr& item = scList[index];
    // An item whose Id is not positive is reported as an empty slot.
    return item && item->Id > 0 ? item : nullptr;
}

void ItemMgr::resetShortcut(int slot) {
    if (!validSlot(slot)) return;
    scList[slot - 1] = nullptr;
    if (IItemPanels* p = panels.get()) p->InitScBtn(slot);
}

std::vector<ItemPtr> ItemMgr::GetShortcutSelList() {
    std::vector<ItemPtr> out;
    for (const ItemPtr& e : itemList) {
        if (e->MenuType == 1) out.push_back(e);
    }
    if (out.empty()) ShowMessage("UI_NoScSelItem");
    return out;
}

}  // namespace delve
