/*
 * Draws one equipment slot from the item it holds. SetBtn and InitBtn change the item and the
 * icon's visibility, while UpdateBtn redraws the same item and falls back to InitBtn when there is
 * none.
 */
#include "ui/eqp/EqpBtn.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "lang/SprMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void EqpBtn::SetBtn(const ItemPtr& item) {
    if (!item) {
        InitBtn();
        return;
    }
    crntItem = item;
    UpdateBtn();
    ShowItem(true);
}

void EqpBtn::InitBtn() {
    crntItem.reset();
    ShowItem(false);
    SetLabel(nameText, placeholder);
}

void EqpBtn::UpdateBtn() {
    if (!crntItem) {
        InitBtn();
        return;
    }
    // Replaces the sprite only; making the icon visible is left to SetBtn.
    if (engine::Image* icon = iconImg.get()) {
        const SprMgr* spr = SprMgr::Inst();
        icon->setSprite(spr != nullptr ? spr->GetIconSpr(crntItem->Image) : engine::Sprite{});
    }
    // EquipFlg must be set before SetBtn is called, or the slot shows the icon with the
    // placeholder as its name.
    SetLabel(nameText, crntItem->EquipFlg == 0 ? placeholder : crntItem->GetNameWithLv());
}

void EqpBtn::ShowItem(bool isOn) {
    if (engine::Image* icon = iconImg.get()) {
        engine::GameObject& obj = icon->gameObject();
        if (obj.activeSelf() != isOn) obj.SetActive(isOn);
    }
}

}  // namespace delve
