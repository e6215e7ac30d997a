/*
 * Offers the usable inventory entries and passes the tapped one to the callback given to Show.
 * Hide drops that callback, so one callback serves one opening.
 */
#include "ui/shortcut/ShortcutSelPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"

namespace delve {

ShortcutSelPnl::ShortcutSelPnl() {
    itemBtns.onTap = [this](const ItemPtr& item) {
        // Held aside first: the callback may reopen the list with a new one.
        const auto chosen = callback;
        if (chosen) chosen(item);
        Hide();
    };
}

void ShortcutSelPnl::Awake() {
    if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([this] { Hide(); });
}

void ShortcutSelPnl::Show(std::function<void(const ItemPtr&)> cb) {
    callback = std::move(cb);
    // Filled before it is activated, so the panel appears with the current entries.
    Redraw();
    gameObject().SetActive(true);
    // Moves the panel to the end of its siblings, so it is drawn over the other dialogs.
    gameObject().SetAsLastSibling();
}

void ShortcutSelPnl::Redraw() {
    if (ItemMgr* items = ItemMgr::Inst()) itemBtns.SetItemList(items->GetShortcutSelList(), true);
}

void ShortcutSelPnl::Hide() {
    callback = nullptr;
    itemBtns.HideAll();
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool ShortcutSelPnl::IsActive() const {
    return gameObject().activeSelf();
}

}  // namespace delve
