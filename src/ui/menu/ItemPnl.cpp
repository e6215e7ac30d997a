/*
 * Shows the inventory as a page of pooled rows and sends taps to the menu manager. Show sorts the
 * inventory, refills the rows and scrolls to the top, while Redraw refills them in the present
 * order and leaves the scroll position alone.
 */
#include "ui/menu/ItemPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "items/ItemMgr.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

ItemPnl::ItemPnl() {
    itemBtns.onTap = [](const ItemPtr& item) {
        MenuMgr* menu = MenuMgr::Inst();
        if (!item || menu == nullptr) return;
        // MenuType 2 and 3 open the equipment actions and 1 the item actions; other values do
        // nothing.
        if (item->MenuType == 2 || item->MenuType == 3) {
            menu->showAction(item, ActionType::Equip);
        } else if (item->MenuType == 1) {
            menu->showAction(item, ActionType::Item);
        }
    };
}

bool ItemPnl::IsActive() const {
    return gameObject().activeSelf();
}

void ItemPnl::Show() {
    ItemMgr* items = ItemMgr::Inst();
    if (items != nullptr) {
        // Sorting comes before the list is read, so the rows match the new order.
        items->SortItemList();
        SetItemList(items->itemList);
    }
    if (engine::ScrollRect* s = scroll.get()) s->setVerticalNormalizedPosition(1.0f);
    gameObject().SetActive(true);
}

void ItemPnl::Hide() {
    if (!IsActive()) return;
    itemBtns.HideAll();
    gameObject().SetActive(false);
}

void ItemPnl::Redraw() {
    // Hiding first leaves the page empty if there is no inventory to refill it from.
    itemBtns.HideAll();
    if (const ItemMgr* items = ItemMgr::Inst()) SetItemList(items->itemList);
}

void ItemPnl::SetItemList(const std::vector<ItemPtr>& list) {
    itemBtns.SetItemList(list, true);
}

ItemBtn& ItemPnl::CreateBtn() {
    return itemBtns.CreateBtn();
}

}  // namespace delve
