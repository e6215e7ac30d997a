/*
 * Runs the equip and discard choices for the item the item manager holds as current. Show stores
 * the mode that onEqp later reads, so the caption and the action agree. The panel keeps no item
 * itself: the current item must still be the described one when a button is tapped.
 */
#include "ui/eqp/EqpActionPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void EqpActionPnl::Awake() {
    if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([this] { Hide(); });
    if (engine::Button* b = eqpBtn.get()) b->onClick.AddListener([this] { onEqp(); });
    if (engine::Button* b = discardBtn.get()) b->onClick.AddListener([this] { onDiscard(); });
}

void EqpActionPnl::Show(const std::string& des, EqpMode newMode) {
    SetLabel(desText, des);
    mode = newMode;
    SetLabel(eqpText, getLang(mode == EqpMode::Remove ? "UI_Remove" : "UI_Equip"));
    gameObject().SetActive(true);
    // Moved behind its siblings in order, so it draws over them.
    gameObject().SetAsLastSibling();
}

void EqpActionPnl::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool EqpActionPnl::IsActive() const {
    return gameObject().activeSelf();
}

void EqpActionPnl::onEqp() {
    if (ItemMgr* items = ItemMgr::Inst()) {
        if (mode == EqpMode::Remove) {
            items->RemoveCrntEquipment();
        } else {
            items->SetCrntEquipment();
        }
    }
    // Closes even when there is no item manager and nothing was changed.
    Hide();
}

void EqpActionPnl::onDiscard() {
    // With no current item there is nothing to discard and the tap just closes the panel.
    if (ItemMgr* items = ItemMgr::Inst(); items != nullptr && items->crntItem)
        items->discardItem(items->crntItem, true);
    Hide();
}

}  // namespace delve
