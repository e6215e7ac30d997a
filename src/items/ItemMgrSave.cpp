#include "core/data/DataSetMgr.hpp"
#include "hero/EqpMgr.hpp"
#include "items/ItemMgr.hpp"

namespace delve {

std::vector<itemSaveData> ItemMgr::getDataToSave() const {
    std::vector<itemSaveData> out;
    out.reserve(itemList.size());
    for (const ItemPtr& e : itemList) {
        out.push_back(itemSaveData{e->Id, e->Num, e->Lv, e->EquipFlg, e->ShortcutFlg});
    }
    return out;
}

void ItemMgr::loadItemData(const std::vector<itemSaveData>& list) {
    for (const itemSaveData& r : list) {
        if (r.itemEqp >= 1) {
            addItemAndEquip(r.itemId, r.itemLv, r.itemEqp);
        } else if (r.itemSc >= 1) {
            addItemWithNumAndShortcut(r.itemId, r.itemNum, r.itemSc);
        } else {
            addEntry(r.itemId, r.itemNum, r.itemLv, false);
        }
    }
}

void ItemMgr::restoreItemList() {
    // A stored list may hold null for an entry; there is nothing to restore from it.
    std::erase(itemList, nullptr);
    const std::vector<ItemPtr> entries = itemList;
    const DataSetMgr* data = DataSetMgr::Inst();
    for (const ItemPtr& e : entries) {
        // The stored name and description are those of the language the game spoke when it
        // saved; a player who has since switched language reads his bag in the new one.
        if (const ItemDBData* record =
                data != nullptr ? data->GetItem("item" + std::to_string(e->Id)) : nullptr) {
            Item fresh;
            fresh.setItem(*record);
            e->Name = std::move(fresh.Name);
            e->Des = std::move(fresh.Des);
        }
        if (e->EquipFlg == 1 || e->EquipFlg == 2) {
            EquipItem(e, false);
        } else if (e->EquipFlg > 2) {
            EquipAcc(e, e->EquipFlg - 3, false);
        } else if (e->ShortcutFlg > 0) {
            SetItemToShortcutOnLoad(e, e->ShortcutFlg);
        }
    }
    countItemTotal();
}

}  // namespace delve
