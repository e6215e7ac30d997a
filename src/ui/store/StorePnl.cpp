/*
 * Lists the store's stock with prices and sends a tapped entry to the menu manager as a store
 * action. Show refills the list before the page appears, so it opens on the current stock.
 */
#include "ui/store/StorePnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "items/StoreMgr.hpp"
#include "ui/TextUtil.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

StorePnl::StorePnl() {
    itemBtns.onTap = [](const ItemPtr& item) {
        if (MenuMgr* menu = MenuMgr::Inst(); menu != nullptr && item)
            menu->showAction(item, ActionType::Store);
    };
}

bool StorePnl::IsActive() const {
    return gameObject().activeSelf();
}

void StorePnl::Show() {
    Redraw();
    if (engine::ScrollRect* s = scroll.get()) s->setVerticalNormalizedPosition(1.0f);
    gameObject().SetActive(true);
}

void StorePnl::Hide() {
    if (!IsActive()) return;
    itemBtns.HideAll();
    gameObject().SetActive(false);
}

void StorePnl::Redraw() {
    // Cleared first, so that without a store manager the list is empty instead of showing old
    // stock.
    itemBtns.HideAll();
    if (const StoreMgr* store = StoreMgr::Inst()) SetItemList(store->storeList);
}

void StorePnl::SetItemList(const std::vector<ItemPtr>& list) {
    itemBtns.SetItemList(list, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Relies on the pool having put entry i on button i and holding at least as many buttons
        // as the list has entries.
        if (ItemBtn* btn = itemBtns.itemBtnList[i].get())
            btn->SetInfo("<sprite=12>" + std::to_string(list[i]->Price));
    }
}

void StorePnl::SetStoreTotalText(const std::string& text) {
    SetLabel(storeLvText, text);
}

}  // namespace delve
