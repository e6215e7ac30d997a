/*
 * Keeps a slot's entry and its two faces in step: with an entry the icon and label show, without
 * one the empty-slot picture does. SetBtn replaces the entry and its icon, while UpdateBtn
 * rewrites just the label once the count has changed.
 */
#include "ui/shortcut/ShortcutBtn.hpp"

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "lang/SprMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

void ShortcutBtn::SetBtn(const ItemPtr& item) {
    crntItem = item;
    if (!item) {
        ShowItem(false);
        return;
    }
    if (engine::Image* icon = iconImg.get()) {
        const SprMgr* spr = SprMgr::Inst();
        icon->setSprite(spr != nullptr ? spr->GetIconSpr(item->Image) : engine::Sprite{});
    }
    UpdateBtn();
    ShowItem(true);
}

void ShortcutBtn::UpdateBtn() {
    if (!crntItem) {
        ShowItem(false);
        return;
    }
    std::string text = crntItem->Name + "[" + std::to_string(crntItem->Num) + "]";
    // The colour tag goes in front of the name, so "Potion[0]" becomes "<#3978A8>Potion[0]", and
    // nothing closes it because the label ends there.
    if (crntItem->Num == 0) text = kEmptyCountTag + text;
    SetLabel(nameText, text);
}

void ShortcutBtn::InitBtn() {
    crntItem.reset();
    ShowItem(false);
}

void ShortcutBtn::ShowItem(bool isOn) {
    auto show = [](engine::GameObject* obj, bool on) {
        if (obj != nullptr && obj->activeSelf() != on) obj->SetActive(on);
    };
    show(iconImg ? &iconImg->gameObject() : nullptr, isOn);
    show(nameText ? &nameText->gameObject() : nullptr, isOn);
    show(scImg.get(), !isOn);
}

}  // namespace delve
