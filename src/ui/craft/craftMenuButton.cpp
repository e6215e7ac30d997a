/*
 * Switches a forge slot between two looks, filled and empty, by turning its parts on and off.
 * setButton and resetButton are the two ways in, and a null item or switching the slot off leads
 * to the empty look, so a slot shown again has to be given its item anew.
 */
#include "ui/craft/craftMenuButton.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "lang/SprMgr.hpp"
#include "ui/TextUtil.hpp"

namespace delve {

namespace {

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    // Parts that were not linked are skipped, and SetActive is called only on a real change.
    if (T* p = part.get(); p != nullptr && p->gameObject().activeSelf() != on)
        p->gameObject().SetActive(on);
}

}  // namespace

void craftMenuButton::OnDisable() {
    resetButton();
}

void craftMenuButton::setButton(const ItemPtr& i) {
    item = i;
    if (!i) {
        resetButton();
        return;
    }
    setImage(i->Image);
    // Level 3 gives the name followed by " +3"; level 0 or below gives the bare name.
    setName(i->Lv > 0 ? i->Name + " +" + std::to_string(i->Lv) : i->Name);
    Show(itemImage, true);
    Show(itemName, true);
    Show(defaultText, false);
    Show(background, true);
}

void craftMenuButton::resetButton() {
    item.reset();
    Show(itemImage, false);
    Show(itemName, false);
    Show(background, false);
    Show(defaultText, true);
}

void craftMenuButton::setImage(const std::string& img) {
    if (engine::Image* image = itemImage.get()) {
        const SprMgr* spr = SprMgr::Inst();
        // Without a sprite manager the icon is cleared, so the previous item's picture does not
        // stay behind.
        image->setSprite(spr != nullptr ? spr->GetIconSpr(img) : engine::Sprite{});
    }
}

void craftMenuButton::setName(const std::string& name) {
    SetLabel(itemName, name);
}

}  // namespace delve
