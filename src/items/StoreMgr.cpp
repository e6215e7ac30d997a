#include "items/StoreMgr.hpp"

#include <algorithm>

#include "core/GameMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "core/data/Records.hpp"
#include "engine/Engine.hpp"
#include "items/LocalTime.hpp"

namespace delve {

StoreMgr::StoreMgr()
    : _store1{1, 2, 20, 110, 140, 170, 210, 250, 260, 30, 40, 50, 70, 80, 90, 290, 200, 230, 270},
      _store2{1, 2, 20, 110, 140, 170, 210, 250, 260, 30, 41, 51, 70, 80, 90, 291, 201, 231, 271},
      _store3{2, 3, 20, 110, 140, 170, 210, 250, 260, 30, 42, 52, 70, 80, 90, 292, 202, 232, 272},
      _store4{3, 4, 20, 33, 43, 53, 73, 83, 93, 293, 203, 233, 273},
      _store5{4, 5, 21, 33, 44, 54, 73, 83, 93, 294, 204, 234, 274},
      _store6{5, 6, 21, 33, 45, 55, 73, 83, 93, 295, 205, 235, 275},
      _store7{6, 7, 21, 36, 46, 56, 76, 86, 96, 296, 206, 236, 276},
      _store8{7, 8, 22, 36, 47, 57, 76, 86, 96, 297, 207, 237, 277},
      _store9{7, 8, 22, 36, 48, 58, 76, 86, 96, 298, 208, 238, 278},
      _store10{7, 8, 22, 36, 49, 59, 76, 86, 96, 299, 209, 239, 279} {}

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
    const ItemDBData* rec = data != nullptr ? data->GetItem("item" + std::to_string(id)) : nullptr;
    if (rec == nullptr) {
        engine().log().Error("[StoreMgr] No item record item" + std::to_string(id));
        return;
    }
    auto item = std::make_shared<Item>();
    item->setItem(*rec);
    storeList.push_back(std::move(item));
}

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

std::string StoreMgr::getCurrentTime() const {
    return FormatLocalTime(const_cast<StoreMgr*>(this)->engine().clock().nowUtc(), "%y%m%d%H%M%S",
                           true);
}

}  // namespace delve
