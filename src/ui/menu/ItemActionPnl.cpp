/*
 * Shows the inventory's current item and carries out what the player picks for it. The panel keeps
 * no item of its own: Show and the button handlers each read ItemMgr::crntItem afresh, so it must
 * be set before Show, as MenuMgr::showAction does. Each handler ends by hiding the panel.
 */
#include "ui/menu/ItemActionPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "items/ItemMgr.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

void ItemActionPnl::Awake() {
    SetLabel(useText, getLang("UI_Use"));
    if (engine::Button* b = closeBtn.get()) b->onClick.AddListener([this] { Hide(); });
    if (engine::Button* b = useBtn.get()) b->onClick.AddListener([this] { onUse(); });
    if (engine::Button* b = discardBtn.get()) b->onClick.AddListener([this] { onDiscard(); });
    if (engine::Button* b = scBtn.get()) b->onClick.AddListener([this] { onShortcut(); });
}

void ItemActionPnl::Show(const std::string& des) {
    SetLabel(desText, des);
    const ItemMgr* items = ItemMgr::Inst();
    const ItemPtr item = items != nullptr ? items->crntItem : nullptr;
    SetLabel(nameText, item ? item->Name : "");
    if (engine::Image* icon = iconImg.get()) {
        const SprMgr* spr = SprMgr::Inst();
        // Without an item or a sprite manager the icon gets a default sprite, so the previous
        // item's picture does not linger.
        icon->setSprite(item && spr != nullptr ? spr->GetIconSpr(item->Image) : engine::Sprite{});
    }
    gameObject().SetActive(true);
}

void ItemActionPnl::Hide() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool ItemActionPnl::IsActive() const {
    return gameObject().activeSelf();
}

void ItemActionPnl::onUse() {
    // With no inventory or no current item nothing is used, yet the panel still closes.
    if (ItemMgr* items = ItemMgr::Inst(); items != nullptr && items->crntItem)
        items->UseItem(items->crntItem);
    Hide();
}

void ItemActionPnl::onDiscard() {
    if (ItemMgr* items = ItemMgr::Inst(); items != nullptr && items->crntItem)
        items->discardItem(items->crntItem, true);
    Hide();
}

void ItemActionPnl::onShortcut() {
    // Only opens the slot chooser. The current item is left set here, since
    // MenuMgr::RegisterItemToShortcut reads it once a slot is picked.
    if (MenuMgr* menu = MenuMgr::Inst()) menu->ShowShortcutAction();
    Hide();
}

}  // namespace delve
