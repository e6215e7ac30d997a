/*
 * Switches between the footer's pages and passes requests on to the panels that answer them. A
 * footer tap goes through showMenu, which closes the slot choosers and pages before opening the
 * target. A tapped entry goes through showAction, which records it as ItemMgr::crntItem; the
 * action panel and later the shortcut chooser work on that shared item. The remaining methods
 * forward calls to a panel if its reference is set.
 */
#include "ui/menu/MenuMgr.hpp"

#include <array>

#include "core/GameMgr.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"
#include "ui/menu/ItemActionPnl.hpp"
#include "ui/menu/ItemPnl.hpp"

namespace delve {

namespace {

void HideChooser(engine::GameObject* chooser) {
    if (chooser != nullptr && chooser->activeSelf()) chooser->SetActive(false);
}

void ShowChooser(engine::GameObject* chooser) {
    if (chooser != nullptr) {
        chooser->SetActive(true);
        // In front of the bar it belongs to.
        chooser->SetAsLastSibling();
    }
}

}  // namespace

void MenuMgr::Start() {
    for (std::size_t i = 0; i < footerBtnList.size(); ++i) {
        // Each listener copies its own i, so the position in footerBtnList decides the page.
        if (engine::Button* b = footerBtnList[i].get())
            b->onClick.AddListener([this, i] { showMenu(static_cast<int>(i)); });
    }
}

// Index 0 is the dungeon view, which has no page, so it gives nullptr like any unknown index.
IMenuPage* MenuMgr::page(int index) const {
    switch (index) {
        case 1:
            return itemPnl.get();
        case 2:
            return storePnl.get();
        case 3:
            return craftPnl.get();
        case 4:
            return settingsPnl.get();
        default:
            return nullptr;
    }
}

void MenuMgr::showMenu(int index) {
    // The choosers close on every call, even when the index turns out to be out of range.
    CheckRegisterPnl();
    if (index == 0) {
        hideAllMenu();
        return;
    }
    if (index < 1 || index > 4) return;
    IMenuPage* target = page(index);
    // Must be read before hideAllMenu, which closes the target too. With the store open, tapping 2
    // finds it open and leaves it closed; tapping 3 closes it and opens the forge.
    const bool wasOpen = target != nullptr && target->IsActive();
    hideAllMenu();
    if (target != nullptr && !wasOpen) target->Show();
}

void MenuMgr::hideAllMenu() {
    for (int i = 1; i <= 4; ++i) {
        if (IMenuPage* p = page(i)) p->Hide();
    }
}

void MenuMgr::showAction(const ItemPtr& item, ActionType actionType) {
    // Set before a panel opens, because ItemActionPnl::Show reads it for the icon and name. A null
    // item clears the selection and opens nothing.
    if (ItemMgr* items = ItemMgr::Inst()) items->crntItem = item;
    if (!item) return;
    switch (actionType) {
        case ActionType::Equip:
            // A piece with EquipFlg above 0 is already worn, so the panel offers to take it off.
            if (IEqpActionPage* p = eqpActionPnl.get())
                p->Show(item->Des, item->EquipFlg > 0 ? EqpMode::Remove : EqpMode::Equip);
            break;
        case ActionType::Store:
            // Buying ten is offered for MenuType 1 items and for those with Rare equal to 9.
            if (IStoreActionPage* p = storeActionPnl.get())
                p->Show(item->Des, item->MenuType == 1 || item->Rare == 9);
            break;
        case ActionType::Item:
            if (ItemActionPnl* p = itemActionPnl.get()) p->Show(item->Des);
            break;
        case ActionType::None:
            break;
    }
}

void MenuMgr::ShowShortcutAction() {
    // Closes only the pages, so the chooser can then be shown over the dungeon view.
    hideAllMenu();
    if (IShortcutBar* bar = shortcutPnl.get()) ShowChooser(bar->RegisterPnl());
}

void MenuMgr::ShowAccEquipAction() {
    hideAllMenu();
    if (ISlotChooser* eqp = eqpPnl.get()) ShowChooser(eqp->RegisterPnl());
}

void MenuMgr::CheckRegisterPnl() {
    if (IShortcutBar* bar = shortcutPnl.get()) HideChooser(bar->RegisterPnl());
    if (ISlotChooser* eqp = eqpPnl.get()) HideChooser(eqp->RegisterPnl());
}

void MenuMgr::RegisterItemToShortcut(int slot) {
    ItemMgr* items = ItemMgr::Inst();
    // Slots count from 1; slot 0, a slot above ShortcutCount or a missing current item changes
    // nothing.
    if (items == nullptr || !items->crntItem || slot < 1 || slot > ItemMgr::ShortcutCount) return;
    // Our own copy keeps the item at hand for the message, even if the call below changes
    // crntItem.
    const ItemPtr item = items->crntItem;
    items->SetItemToShortcut(item, slot);
    if (GameMgr* game = GameMgr::Inst())
        game->showMessageBox(FormatText(getLang("UI_SetToShortcut"), item->Name));
    hideAllMenu();
}

void MenuMgr::ShowBaseList(std::function<void(const ItemPtr&)> callback) {
    // Without a panel the callback is dropped and never called.
    if (ICraftSelPage* p = craftMatPnl.get()) p->Show(CraftMode::Base, std::move(callback));
}

void MenuMgr::ShowMatList(std::function<void(const ItemPtr&)> callback) {
    if (ICraftSelPage* p = craftMatPnl.get()) p->Show(CraftMode::Mat, std::move(callback));
}

std::string MenuMgr::OpenPanelName() const {
    static constexpr std::array<const char*, 4> names = {"itemPnl", "storePnl", "craftPnl",
                                                         "settingsPnl"};
    for (int i = 1; i <= 4; ++i) {
        // Pages count from 1 and the array from 0: an open forge is page 3 and gives names[2],
        // "craftPnl".
        if (const IMenuPage* p = page(i); p != nullptr && p->IsActive()) return names[i - 1];
    }
    return "";
}

void MenuMgr::Redraw() {
    // Of the pages, only the inventory is refilled; this does not open it.
    if (ItemPnl* p = itemPnl.get()) p->Redraw();
}

void MenuMgr::SetItemTotalText(const std::string& text) {
    SetLabel(itemTotalText, text);
}

void MenuMgr::UpdateScBtns() {
    if (IShortcutBar* bar = shortcutPnl.get()) bar->UpdateScBtns();
}

void MenuMgr::SetScBtn(int slot, const ItemPtr& item) {
    if (IShortcutBar* bar = shortcutPnl.get()) bar->SetScBtn(slot, item);
}

void MenuMgr::InitScBtn(int slot) {
    if (IShortcutBar* bar = shortcutPnl.get()) bar->InitScBtn(slot);
}

void MenuMgr::SetStoreTotalText(const std::string& text) {
    // The same text goes to the manager's own label and to the store page, keeping the two in
    // step.
    SetLabel(storeLvText, text);
    if (IStorePanel* p = storeLabel.get()) p->SetStoreTotalText(text);
}

}  // namespace delve
