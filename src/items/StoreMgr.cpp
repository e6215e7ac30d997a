/*
 * Keeps the store's stock in step with the game's store level. setStoreItem reads the level,
 * empties the list and refills it from that level's table, each id becoming an Item filled from
 * its data record. The panel label has two writers, setStoreLv with the level and countItemTotal
 * with the count, so the one that ran last is what shows.
 */
#include "items/StoreMgr.hpp"

#include <algorithm>

#include "core/GameMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "core/data/Records.hpp"
#include "engine/Engine.hpp"
#include "items/LocalTime.hpp"
#include "items/StoreStock.hpp"

namespace delve {

StoreMgr::StoreMgr()
    : _store1(StoreStockLists()[0]),
      _store2(StoreStockLists()[1]),
      _store3(StoreStockLists()[2]),
      _store4(StoreStockLists()[3]),
      _store5(StoreStockLists()[4]),
      _store6(StoreStockLists()[5]),
      _store7(StoreStockLists()[6]),
      _store8(StoreStockLists()[7]),
      _store9(StoreStockLists()[8]),
      _store10(StoreStockLists()[9]) {}

// The static empty list gives an unknown level a reference that stays valid after the call.
const std::vector<int>& StoreMgr::stockTable(int level) const {
    static const std::vector<int> none;
    switch (level) {
        case 1:
            return _store1;
        case 2:
            return _store2;
        case 3:
            return _store3;
        case 4:
            return _store4;
        case 5:
            return _store5;
        case 6:
            return _store6;
        case 7:
            return _store7;
        case 8:
            return _store8;
        case 9:
            return _store9;
        case 10:
            return _store10;
        default:
            return none;
    }
}

// An unchanged level leaves the list alone, so discarded entries are not refilled until the level
// differs. The level starts at 0, so the first call builds the stock even for level 1, which is
// also assumed when there is no GameMgr.
void StoreMgr::setStoreItem() {
    const GameMgr* game = GameMgr::Inst();
    const int level = game != nullptr ? game->getStoreLv() : 1;
    if (level == crntStoreLv) return;
    crntStoreLv = level;
    storeList.clear();
    for (int id : stockTable(level))
        addItemToStore(id);
    setStoreLv();
}

void StoreMgr::setStoreLv() {
    if (IStorePanel* p = panel.get()) p->SetStoreTotalText("Lv" + std::to_string(crntStoreLv));
}

void StoreMgr::addItemToStore(int id) {
    const DataSetMgr* data = DataSetMgr::Inst();
    // Id 20 looks up "item20"; an id without a record is logged and skipped, which leaves the list
    // one entry shorter.
    const ItemDBData* rec = data != nullptr ? data->GetItem("item" + std::to_string(id)) : nullptr;
    if (rec == nullptr) {
        engine().log().Error("[StoreMgr] No item record item" + std::to_string(id));
        return;
    }
    auto item = std::make_shared<Item>();
    item->setItem(*rec);
    storeList.push_back(std::move(item));
}

// Compares pointers, so another entry with the same item id stays.
void StoreMgr::discardItem(const ItemPtr& item) {
    std::erase(storeList, item);
}

void StoreMgr::discardAllItem() {
    storeList.clear();
}

void StoreMgr::countItemTotal() {
    storeItemTotalNum = static_cast<int>(storeList.size());
    if (IStorePanel* p = panel.get()) p->SetStoreTotalText(std::to_string(storeItemTotalNum));
}

// Two digits for each of six fields and three for the milliseconds: 2024-03-05 07:08:09.012 gives
// 240305070809012.
std::string StoreMgr::getCurrentTime() const {
    return FormatLocalTime(const_cast<StoreMgr*>(this)->engine().clock().nowUtc(), "%y%m%d%H%M%S",
                           true);
}

}  // namespace delve
