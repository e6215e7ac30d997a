/*
 * Lists the items that ItemMgr offers for the current mode and passes the tapped one to the
 * callback given to Show. The constructor wires the list buttons, Awake the close button. The
 * material list also depends on the base held by the forge page, so that has to be chosen before
 * the list is filled.
 */
#include "ui/craft/CraftMatPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"
#include "ui/craft/CraftPnl.hpp"

namespace delve {

CraftMatPnl::CraftMatPnl() {
    itemBtns.onTap = [this](const ItemPtr& item) {
        // Held aside first: the callback may reopen the list with a new one.
        const auto chosen = callback;
        if (chosen && item) chosen(item);
        Hide();
    };
}

void CraftMatPnl::Awake() {
    if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([this] { Hide(); });
}

void CraftMatPnl::Show(CraftMode mode, std::function<void(const ItemPtr&)> cb) {
    crntMode = mode;
    callback = std::move(cb);
    Redraw();
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
}

void CraftMatPnl::Redraw() {
    ItemMgr* items = ItemMgr::Inst();
    if (items == nullptr) return;
    if (crntMode == CraftMode::Base) {
        itemBtns.SetItemList(items->GetCraftBaseList(), true);
    } else {
        // Without a forge page the list is asked for with a null base.
        const CraftPnl* forge = craftPnl.get();
        itemBtns.SetItemList(
            items->GetCraftMatList(forge != nullptr ? forge->GetBaseItem() : nullptr), true);
    }
}

void CraftMatPnl::Hide() {
    // Also releases whatever the callback had captured.
    callback = nullptr;
    itemBtns.HideAll();
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool CraftMatPnl::IsActive() const {
    return gameObject().activeSelf();
}

}  // namespace delve
