/*
 * Turns taps on the worn equipment into calls to the item and equipment managers, and mirrors
 * their changes on the slot buttons. A slot tap opens the selection list with a callback that
 * wears or removes the picked piece; a chooser tap puts the current item into a ring slot. The
 * buttons are not changed by the taps themselves: the new state arrives through SetEquip and
 * RemoveEquip. Everything rests on one numbering, in which a button's index is the worn piece's
 * EquipFlg minus 1.
 */
#include "ui/eqp/EqpPnl.hpp"

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "hero/EqpMgr.hpp"
#include "items/ItemMgr.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/TextUtil.hpp"
#include "ui/eqp/EqpBtn.hpp"
#include "ui/eqp/EqpSelPnl.hpp"
#include "ui/menu/MenuMgr.hpp"

namespace delve {

namespace {

// Ring slot 0 is button 2 and EquipFlg 3, ring slot 2 is button 4 and EquipFlg 5. The two
// constants have to stay one apart to match RemoveEquip.
constexpr int FirstAccBtn = 2;
constexpr int FirstAccSlotFlg = 3;

// Weapon and shield: a worn piece picked again comes off, another one is put on.
void WearOrTakeOff(const ItemPtr& item) {
    if (!item) return;
    if (item->EquipFlg <= 0) {
        if (ItemMgr* items = ItemMgr::Inst()) items->EquipItem(item, true);
    } else if (EqpMgr* eqp = EqpMgr::Inst()) {
        eqp->RemoveEquipment(item);
    }
}

// Ring slot `slot`: the ring worn here comes off, one worn elsewhere moves here, an
// unworn one is put on here.
void WearRingIn(const ItemPtr& item, int slot) {
    if (!item) return;
    // Read before the removal, which may change the flag. A ring worn in slot 0 has 3: picked for
    // slot 0 it matches 0 + 3 and only comes off, picked for slot 2 it differs from 5 and is put
    // on there after coming off. An unworn ring matches no slot and is simply put on.
    const int worn = item->EquipFlg;
    if (worn > 0) {
        if (EqpMgr* eqp = EqpMgr::Inst()) eqp->RemoveEquipment(item);
    }
    if (worn != slot + FirstAccSlotFlg) {
        if (ItemMgr* items = ItemMgr::Inst()) items->EquipAcc(item, slot, true);
    }
}

std::string SlotName(int index) {
    if (index == 0) return getLang("UI_EqpWeapon");
    if (index == 1) return getLang("UI_EqpShield");
    // Ring names count from 1: button 2 gives 2 - 2 + 1 = 1, button 4 gives 3.
    return FormatText(getLang("UI_EqpRing"), index - FirstAccBtn + 1);
}

}  // namespace

void EqpPnl::Awake() {
    // The slots' names in the player's language, known once the scene runs.
    for (std::size_t i = 0; i < eqpBtnList.size(); ++i) {
        if (EqpBtn* btn = eqpBtnList[i].get()) btn->placeholder = SlotName(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < eqpBtnList.size(); ++i) {
        EqpBtn* btn = eqpBtnList[i].get();
        if (engine::Button* b = btn != nullptr ? btn->_button.get() : nullptr)
            b->onClick.AddListener([this, i] { onSlotTap(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < accRegisterBtnList.size(); ++i) {
        if (engine::Button* b = accRegisterBtnList[i].get())
            b->onClick.AddListener([this, i] { onChooserTap(static_cast<int>(i)); });
    }
    // Comes after the names are set, since empty slots redraw with their placeholder. Slots filled
    // before the panel was first shown keep their piece.
    UpdatePnl();
}

void EqpPnl::onSlotTap(int index) {
    EqpSelPnl* list = eqpSelPnl.get();
    if (list == nullptr) return;
    if (index == 0) {
        list->Show(EqpSelMode::Weapon, WearOrTakeOff);
    } else if (index == 1) {
        list->Show(EqpSelMode::Shield, WearOrTakeOff);
    } else {
        // Captured by value, because the callback runs later, when an item is picked.
        const int slot = index - FirstAccBtn;
        list->Show(EqpSelMode::Acc, [slot](const ItemPtr& item) { WearRingIn(item, slot); });
    }
}

void EqpPnl::onChooserTap(int slot) {
    // The chooser closes even if the current item is gone and nothing is put on.
    if (ItemMgr* items = ItemMgr::Inst(); items != nullptr && items->crntItem)
        items->EquipAcc(items->crntItem, slot, true);
    if (engine::GameObject* chooser = accRegisterPnl.get()) chooser->SetActive(false);
}

EqpBtn* EqpPnl::slotBtn(int index) const {
    // An index outside the list gives null like an unlinked button, so callers need a single
    // check.
    if (index < 0 || index >= static_cast<int>(eqpBtnList.size())) return nullptr;
    return eqpBtnList[static_cast<std::size_t>(index)].get();
}

void EqpPnl::UpdatePnl() {
    for (const auto& ref : eqpBtnList) {
        if (EqpBtn* btn = ref.get()) btn->UpdateBtn();
    }
}

void EqpPnl::SetEquip(const ItemPtr& item, int index) {
    if (EqpBtn* btn = slotBtn(index)) btn->SetBtn(item);
}

void EqpPnl::RemoveEquip(const Item& item) {
    // Needs the flag the piece had while worn: once it is 0 the slot can no longer be found and
    // its button stays filled.
    if (item.EquipFlg <= 0) return;
    if (EqpBtn* btn = slotBtn(item.EquipFlg - 1)) btn->InitBtn();
}

void EqpPnl::ShowAccRegisterPnl() {
    // Each choice names the ring it would replace, so the player sees what comes off.
    for (std::size_t i = 0; i < accRegisterTextList.size(); ++i) {
        const EqpBtn* btn = slotBtn(FirstAccBtn + static_cast<int>(i));
        if (btn == nullptr) continue;
        // Built anew on each call from the slot's present state. An empty slot shows its name
        // alone, a filled one adds the worn ring in smaller type on a second line.
        std::string label = btn->placeholder;
        if (btn->crntItem) label += "\n<size=80%>" + btn->crntItem->GetNameWithLv();
        SetLabel(accRegisterTextList[i], label);
    }
    // With a menu the switch to the chooser is left to it; without one the chooser is turned on
    // directly.
    if (MenuMgr* menu = MenuMgr::Inst()) {
        menu->ShowAccEquipAction();
    } else if (engine::GameObject* chooser = accRegisterPnl.get()) {
        chooser->SetActive(true);
    }
}

}  // namespace delve
