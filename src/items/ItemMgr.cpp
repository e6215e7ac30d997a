/*
 * Keeps the inventory list and carries out what happens to its entries: finding, wearing, using,
 * discarding and sorting. New entries are filled from data set records. Entries are shared
 * pointers, so the list, crntItem and the shortcut slots can refer to the same object. An item's
 * EquipFlg and ShortcutFlg tell where it is in use, and discardItem reads them to detach it before
 * it leaves the list. The screen is refreshed through panels, and those calls are skipped when
 * none is attached.
 */
#include "items/ItemMgr.hpp"
#include "core/StatsMgr.hpp"

#include <algorithm>

#include "core/data/DataSetMgr.hpp"
#include "core/data/Records.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/Engine.hpp"
#include "hero/EqpMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "hero/itemMaterializer.hpp"
#include "items/ItemMessages.hpp"
#include "items/ItemSort.hpp"
#include "items/LocalTime.hpp"
#include "lang/EnumUtil.hpp"
#include "lang/SprMgr.hpp"

namespace delve {

const ItemDBData* ItemMgr::record(int id) const {
    const DataSetMgr* data = DataSetMgr::Inst();
    const ItemDBData* found =
        data != nullptr ? data->GetItem("item" + std::to_string(id)) : nullptr;
    if (found == nullptr)
        engine().log().Error("[ItemMgr] No item record item" + std::to_string(id));
    return found;
}

// The pointer is never null: for an unknown id the item stays as constructed, which is why the
// legacy load methods below test IsSet.
ItemPtr ItemMgr::newItem(int id) const {
    auto item = std::make_shared<Item>();
    if (const ItemDBData* rec = record(id)) item->setItem(*rec);
    return item;
}

ItemPtr ItemMgr::firstEntry(int id) const {
    const auto it = std::ranges::find_if(itemList, [id](const ItemPtr& e) { return e->Id == id; });
    return it != itemList.end() ? *it : nullptr;
}

std::vector<ItemPtr> ItemMgr::listOfType(ItemType type) const {
    std::vector<ItemPtr> out;
    for (const ItemPtr& e : itemList) {
        if (e->Type == type) out.push_back(e);
    }
    return out;
}

void ItemMgr::message(const std::string& key) const {
    ShowMessage(key);
}

void ItemMgr::message(const std::string& key, const std::string& arg) const {
    ShowMessage(key, arg);
}

void ItemMgr::redrawInventory() {
    if (IItemPanels* p = panels.get()) p->Redraw();
}

// Searches from the back, so with two entries of one id holding 3 and then 5 the answer is 5, not
// 8.
int ItemMgr::CheckItemExist(int id) const {
    const auto it = std::find_if(itemList.rbegin(), itemList.rend(),
                                 [id](const ItemPtr& e) { return e->Id == id; });
    return it != itemList.rend() ? (*it)->Num : 0;
}

std::vector<ItemPtr> ItemMgr::GetEqpSelList(ItemType itemType) {
    std::vector<ItemPtr> out;
    for (const ItemPtr& e : itemList) {
        if (e->Type == itemType && e->Rare < 2) out.push_back(e);
    }
    if (out.empty()) message("UI_NoEqpSelItem");
    return out;
}

std::vector<ItemPtr> ItemMgr::getWeaponList() const {
    return listOfType(ItemType::weapon);
}
std::vector<ItemPtr> ItemMgr::getShieldList() const {
    return listOfType(ItemType::shield);
}
std::vector<ItemPtr> ItemMgr::getRingList() const {
    return listOfType(ItemType::ring);
}

std::string ItemMgr::getCurrentTime() const {
    return FormatLocalTime(const_cast<ItemMgr*>(this)->engine().clock().nowUtc(), "%d%H%M%S",
                           false);
}

void ItemMgr::addItem(int id, int num, int lv) {
    addEntry(id, num, lv, true);
}

// Stacks onto the first entry of the id when the record has countable 1; otherwise, or when no
// such entry exists yet, appends a new one. Stacking ignores lv, and it works in a full inventory
// because the number of entries stays the same.
void ItemMgr::addEntry(int id, int num, int lv, bool withinLimit) {
    const ItemDBData* rec = record(id);
    if (rec == nullptr) return;
    ItemPtr entry = firstEntry(id);
    if (!entry || rec->countable != 1) {
        if (withinLimit && ITEM_COUNT() >= ITEM_LIMIT) {
            ShowMessage("UI_InvIsFull", ITEM_LIMIT);
            return;
        }
        auto item = std::make_shared<Item>();
        item->setItem(*rec);
        itemList.push_back(item);
        // setItem has already applied the record, so -1 simply leaves its values alone.
        if (num != -1) item->Num = num;
        if (lv != -1) item->Lv = lv;
    } else {
        entry->addNum(num == -1 ? rec->num : num);
        updateShortcut();
    }
    redrawInventory();
    countItemTotal();
}

// Picks a count or level by item type, shows the notice, then hands the values to addItem. For
// weapons, shields and rings the record's hp serves as the upper argument of the level roll.
void ItemMgr::addItemWithLog(int id) {
    const ItemDBData* rec = record(id);
    if (rec == nullptr) return;
    engine::Random& random = engine().random();
    int count = 1;
    int level = 1;
    bool showsLevel = false;
    switch (StrToEnum<ItemType>(rec->type)) {
        case ItemType::potion:
        case ItemType::food:
            count = random.Range(2, 6);
            break;
        case ItemType::book:
        case ItemType::wand:
        case ItemType::arrow:
            count = random.Range(3, 7);
            break;
        case ItemType::weapon:
        case ItemType::shield:
            // A record that may not be found above level 0 still comes at level 1.
            level = rec->hp >= 1 ? random.Range(1, rec->hp) : 1;
            showsLevel = true;
            break;
        case ItemType::ring:
            level = 0;
            // A ring whose record has hp 0 stays at level 0, and its notice shows no level.
            if (rec->hp != 0) {
                level = rec->hp >= 1 ? random.Range(1, rec->hp) : 1;
                showsLevel = true;
            }
            break;
        case ItemType::ad:
            level = rec->lv;
            break;
        default:
            break;
    }
    Item found;
    found.setItem(*rec);
    std::string notice = found.Name;
    if (showsLevel) {
        notice += " + " + std::to_string(level);
    } else if (rec->num >= 2) {
        notice += " x " + std::to_string(count);
    }
    if (BattleMgr* battle = BattleMgr::Inst()) {
        const SprMgr* sprites = SprMgr::Inst();
        battle->showNotif(sprites != nullptr ? &sprites->GetIconSpr(rec->img) : nullptr, notice);
    }
    addItem(id, count, level);
    if (StatsMgr* stats = StatsMgr::Inst()) stats->itemFound();
}

// Appends without stacking or checking ITEM_LIMIT, so each saved record comes back as its own
// entry. An id without a record is dropped.
void ItemMgr::addItemAndEquip(int id, int lv, int acc) {
    ItemPtr item = newItem(id);
    if (!item->IsSet()) return;
    item->Lv = lv;
    itemList.push_back(item);
    switch (item->Type) {
        case ItemType::weapon:
        case ItemType::shield:
            EquipItem(item, true);
            break;
        case ItemType::ring:
            // Slot codes 3, 4 and 5 mean accessory slots 0, 1 and 2; with a code outside the range
            // the ring stays in the list unworn.
            if (acc - 3 >= 0 && acc - 3 < EqpMgr::AccSlots) EquipAcc(item, acc - 3, true);
            break;
        default:
            break;
    }
    countItemTotal();
}

// No level is passed in, so the item keeps the one from its record.
void ItemMgr::addItemWithNumAndShortcut(int id, int num, int scnum) {
    ItemPtr item = newItem(id);
    if (!item->IsSet()) return;
    item->Num = num;
    itemList.push_back(item);
    SetItemToShortcut(item, scnum);
    countItemTotal();
}

// MenuType is 3 while worn and 2 after being taken off; GetShortcutSelList accepts only 1, so an
// item marked by either method is not offered for a shortcut slot.
void ItemMgr::SetItemAsEquiped(Item& item, int equipFlg) {
    item.MenuType = 3;
    item.EquipFlg = equipFlg;
}

void ItemMgr::SetItemAsUnequiped(Item& item) {
    item.MenuType = 2;
    item.EquipFlg = 0;
}

void ItemMgr::EquipItem(const ItemPtr& item, bool withMsg) {
    EqpMgr* eqp = EqpMgr::Inst();
    if (eqp == nullptr || !item) return;
    if (item->Type == ItemType::shield) {
        eqp->SetShield(item, withMsg);
    } else if (item->Type == ItemType::weapon) {
        eqp->SetWeapon(item, withMsg);
    }
}

void ItemMgr::EquipAcc(const ItemPtr& item, int index, bool withMsg) {
    if (EqpMgr* eqp = EqpMgr::Inst(); eqp != nullptr && item) eqp->SetAcc(item, index, withMsg);
}

// For a ring this only opens the slot chooser, so nothing is worn yet and the list is not redrawn;
// a weapon or shield is worn at once.
void ItemMgr::SetCrntEquipment() {
    if (!crntItem) return;
    if (crntItem->Type == ItemType::ring) {
        if (EqpMgr* eqp = EqpMgr::Inst(); eqp != nullptr && eqp->EqpPnl) {
            eqp->EqpPnl->ShowAccRegisterPnl();
        }
        if (IItemPanels* p = panels.get()) p->hideAllMenu();
        return;
    }
    EquipItem(crntItem, true);
    if (IItemPanels* p = panels.get()) p->hideAllMenu();
    redrawInventory();
}

void ItemMgr::RemoveCrntEquipment() {
    if (!crntItem) return;
    if (EqpMgr* eqp = EqpMgr::Inst()) eqp->RemoveEquipment(crntItem);
    redrawInventory();
}

// Needs a living hero and a materializer before anything happens. Stock goes down only when the
// materializer reports Success; NoStock tells the player, and any other result changes nothing
// here.
void ItemMgr::UseItem(const ItemPtr& item) {
    if (!item) return;
    const HeroMgr* hero = HeroMgr::Inst();
    const heroController* body = hero != nullptr ? hero->hero.get() : nullptr;
    if (body == nullptr || !body->isAlive) {
        message("UI_ItemNotNow");
        return;
    }
    itemMaterializer* fx = materializer.get();
    if (fx == nullptr) {
        engine().log().Error("[ItemMgr] No materializer");
        return;
    }
    switch (fx->materializeToUtilize(*item)) {
        case ItemResult::NoStock:
            message("UI_NotEnoughItemStock");
            break;
        case ItemResult::Success:
            decreaseItem(item);
            updateShortcut();
            redrawInventory();
            break;
        default:
            break;
    }
}

void ItemMgr::UseCrntItem() {
    if (crntItem) UseItem(crntItem);
}

// A count of 3 becomes 2. A count of 1 becomes 0, and the entry is then discarded unless
// ShortcutFlg is set, in which case it stays in the list with count 0.
void ItemMgr::decreaseItem(const ItemPtr& item) {
    const int n = item->Num - 1;
    if (n > 0) {
        item->Num = std::min(n, Item::MaxNum);
        return;
    }
    item->Num = 0;
    if (item->ShortcutFlg <= 0) discardItem(item, false);
}

// Takes its own pointer because the caller's may be an element of itemList, which the erase
// shifts; the copy also keeps the item alive for the message that reads its name.
void ItemMgr::discardItem(ItemPtr item, bool withMsg) {
    if (!item) return;
    if (item->EquipFlg > 0) {
        if (EqpMgr* eqp = EqpMgr::Inst()) eqp->RemoveEquipment(item);
    }
    const int slot = item->ShortcutFlg;
    // The slot is emptied only if it still holds this very item, so an outdated ShortcutFlg cannot
    // clear a slot that now belongs to another.
    if (slot >= 1 && slot <= ShortcutCount && scList[slot - 1] == item) resetShortcut(slot);
    std::erase(itemList, item);
    if (withMsg) message("UI_DiscardItem", item->Name);
    countItemTotal();
    redrawInventory();
}

void ItemMgr::discardCrntItem() {
    if (crntItem) discardItem(crntItem, true);
}

void ItemMgr::discardAllItem() {
    itemList.clear();
    countItemTotal();
}

// Builds a filtered list, sorts that and moves it into place. Keeping a zero count when
// ShortcutFlg is set matches the rule in decreaseItem.
void ItemMgr::SortItemList() {
    engine().log().Info("sort");
    std::vector<ItemPtr> kept;
    kept.reserve(itemList.size());
    for (const ItemPtr& e : itemList) {
        if (e->Num > 0 || e->ShortcutFlg > 0) kept.push_back(e);
    }
    std::ranges::stable_sort(kept, [](const ItemPtr& a, const ItemPtr& b) {
        return CompareSortKeys(a->Sort, b->Sort) < 0;
    });
    itemList = std::move(kept);
}

void ItemMgr::countItemTotal() {
    if (IItemPanels* p = panels.get()) p->SetItemTotalText(std::to_string(ITEM_COUNT()));
}

void ItemMgr::updateShortcut() {
    if (IItemPanels* p = panels.get()) p->UpdateScBtns();
}

}  // namespace delve
