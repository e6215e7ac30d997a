/*
 * Offers the inventory's pieces of one kind and passes the tapped one on. Show stores the kind and
 * the action before Redraw fills the pooled buttons, because Redraw reads the stored kind. A tap
 * runs the action and then closes the list, so each opening needs its own action.
 */
#include "ui/eqp/EqpSelPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"

namespace delve {

namespace {

ItemType TypeOf(EqpSelMode mode) {
    switch (mode) {
        case EqpSelMode::Weapon:
            return ItemType::weapon;
        case EqpSelMode::Shield:
            return ItemType::shield;
        case EqpSelMode::Acc:
            // Acc leaves the switch and shares the final return, which gives ring.
            break;
    }
    return ItemType::ring;
}

}  // namespace

EqpSelPnl::EqpSelPnl() {
    itemBtns.onTap = [this](const ItemPtr& item) {
        // Held aside first: Hide forgets it, and the action may redraw this very list.
        const auto chosen = callback;
        if (chosen) chosen(item);
        Hide();
    };
}

void EqpSelPnl::Awake() {
    if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([this] { Hide(); });
}

void EqpSelPnl::Show(EqpSelMode mode, std::function<void(const ItemPtr&)> cb) {
    crntMode = mode;
    callback = std::move(cb);
    Redraw();
    gameObject().SetActive(true);
    // Last among its siblings, the panel is drawn over the other dialogs.
    gameObject().SetAsLastSibling();
}

void EqpSelPnl::Redraw() {
    if (ItemMgr* items = ItemMgr::Inst())
        itemBtns.SetItemList(items->GetEqpSelList(TypeOf(crntMode)), true);
}

void EqpSelPnl::Hide() {
    // Dropping the action also releases whatever it captured.
    callback = nullptr;
    itemBtns.HideAll();
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool EqpSelPnl::IsActive() const {
    return gameObject().activeSelf();
}

}  // namespace delve
