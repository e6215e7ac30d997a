/*
 * Routes taps on the shortcut bar: a filled slot uses its entry, an empty one opens the choice
 * list, and the chooser's buttons register the current item. The public methods and the calls to
 * MenuMgr count slots from 1, whereas the vectors, onSlotTap and GetShortcutItem count from 0.
 * Start walks both button vectors to bind the taps, so they have to be filled before it runs.
 */
#include "ui/shortcut/ShortcutPnl.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "items/ItemMgr.hpp"
#include "ui/menu/MenuMgr.hpp"
#include "ui/shortcut/ShortcutBtn.hpp"
#include "ui/shortcut/ShortcutSelPnl.hpp"

namespace delve {

void ShortcutPnl::Start() {
    for (std::size_t i = 0; i < scBtnList.size(); ++i) {
        if (ShortcutBtn* btn = scBtnList[i].get()) {
            if (engine::Button* b = btn->_button.get())
                b->onClick.AddListener([this, i] { onSlotTap(static_cast<int>(i)); });
        }
    }
    for (std::size_t i = 0; i < scRegisterBtnList.size(); ++i) {
        if (engine::Button* b = scRegisterBtnList[i].get()) {
            b->onClick.AddListener([this, i] {
                if (MenuMgr* menu = MenuMgr::Inst())
                    menu->RegisterItemToShortcut(static_cast<int>(i) + 1);
                if (engine::GameObject* chooser = scRegisterPnl.get()) chooser->SetActive(false);
            });
        }
    }
}

void ShortcutPnl::onSlotTap(int index) {
    ShortcutBtn* btn = slotBtn(index + 1);
    if (btn == nullptr) return;
    // An entry with a count of 0 still counts as filled, so its tap goes to UseItem and not to the
    // choice list.
    if (btn->crntItem) {
        if (ItemMgr* items = ItemMgr::Inst()) items->UseItem(btn->crntItem);
        btn->UpdateBtn();
        return;
    }
    if (ShortcutSelPnl* list = scSelPnl.get()) {
        list->Show([index](const ItemPtr& item) {
            ItemMgr* items = ItemMgr::Inst();
            MenuMgr* menu = MenuMgr::Inst();
            if (items == nullptr || menu == nullptr) return;
            // RegisterItemToShortcut receives just a slot number, so the chosen item has to be
            // made current first.
            items->crntItem = item;
            menu->RegisterItemToShortcut(index + 1);
        });
    }
}

ShortcutBtn* ShortcutPnl::slotBtn(int slot) const {
    // With five buttons, slot 1 gives index 0 and slot 5 index 4; slots 0 and 6 give null, which
    // the callers take as nothing to do.
    if (slot < 1 || slot > static_cast<int>(scBtnList.size())) return nullptr;
    return scBtnList[static_cast<std::size_t>(slot - 1)].get();
}

void ShortcutPnl::UpdateScBtns() {
    const ItemMgr* items = ItemMgr::Inst();
    for (std::size_t i = 0; i < scBtnList.size(); ++i) {
        if (ShortcutBtn* btn = scBtnList[i].get())
            btn->SetBtn(items != nullptr ? items->GetShortcutItem(static_cast<int>(i)) : nullptr);
    }
}

void ShortcutPnl::SetScBtn(int slot, const ItemPtr& item) {
    if (ShortcutBtn* btn = slotBtn(slot)) btn->SetBtn(item);
}

void ShortcutPnl::InitScBtn(int slot) {
    if (ShortcutBtn* btn = slotBtn(slot)) btn->InitBtn();
}

}  // namespace delve
