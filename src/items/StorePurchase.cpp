/*
 * Completes the purchase of the selected item in a fixed order: room check, payment through
 * HeroMgr, then delivery. Delivery tops up a held stack, starts a new one, or adds single entries
 * for items that do not stack. The order matters because a full inventory must turn the purchase
 * down before useCoin is called.
 */
#include <algorithm>
#include <climits>

#include "core/StatsMgr.hpp"
#include "core/data/Records.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMessages.hpp"
#include "items/ItemMgr.hpp"

namespace delve {

void ItemMgr::BuyItem(int qty) {
    if (!crntItem) return;
    const Item& wanted = *crntItem;
    // A full inventory can only take more pieces onto a stack already held.
    if (ITEM_COUNT() >= ITEM_LIMIT && !(wanted.Countable == 1 && CheckItemExist(wanted.Id) > 0)) {
        ShowMessage("UI_InvIsFull", ITEM_LIMIT);
        return;
    }
    HeroMgr* hero = HeroMgr::Inst();
    // A price beyond what an int holds is beyond every purse too, so useCoin refuses it.
    const long long cost = static_cast<long long>(qty) * wanted.Price;
    // With a 32-bit int, 50,000 units at 50,000 coins cost 2,500,000,000, which only the 64-bit
    // product holds; the charge becomes INT_MAX.
    const int charge = static_cast<int>(std::min<long long>(cost, INT_MAX));
    if (hero == nullptr || !hero->useCoin(charge)) return;
    ShowMessage("UI_ItemPurchased", wanted.Name);
    const ItemDBData* rec = record(wanted.Id);
    if (rec == nullptr) return;
    // One unit bought brings rec->num pieces: 3 units of 5 make 15. The statistics receive this
    // figure before the stack is clamped to Item::MaxNum.
    const long long pieces = static_cast<long long>(qty) * rec->num;
    if (StatsMgr* stats = StatsMgr::Inst()) stats->itemsBought(pieces);
    ItemPtr entry = firstEntry(wanted.Id);
    if (entry && rec->countable == 1) {
        entry->Num = static_cast<int>(std::clamp<long long>(entry->Num + pieces, 0, Item::MaxNum));
        updateShortcut();
    } else if (rec->countable == 1) {
        auto item = std::make_shared<Item>();
        item->setItem(*rec);
        item->Num = static_cast<int>(std::clamp<long long>(pieces, 0, Item::MaxNum));
        itemList.push_back(std::move(item));
    } else {
        // Each unit gets its own Item object, so these entries share no state.
        for (int i = 0; i < qty; ++i) {
            auto item = std::make_shared<Item>();
            item->setItem(*rec);
            itemList.push_back(std::move(item));
        }
    }
    countItemTotal();
}

}  // namespace delve
