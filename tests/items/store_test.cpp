/*
 * Checks what the store offers and what buying does to coins, inventory and messages. StoreStock
 * uses the shipped content, moves the game to a floor and has the store set its stock for that
 * floor's level. Buying puts an entry up as the current item and calls BuyItem, as the store panel
 * would.
 */
#include <gtest/gtest.h>

#include "items/ItemWorld.hpp"
#include "support/MainSceneFixture.hpp"

namespace delve::testing {
namespace {

class StoreStock : public ItemWorld {
  protected:
    StoreStock() : ItemWorld(ShippedContent()) {}

    void goTo(int floor) {
        // The floor has to be set first, because the store level follows from it.
        game().dataCommon.crntFloor = floor;
        store().setStoreItem();
    }
    std::vector<int> stockIds() {
        std::vector<int> ids;
        for (const ItemPtr& e : store().storeList)
            ids.push_back(e->Id);
        return ids;
    }
};

TEST_F(StoreStock, FollowsTheStoreLevelOfTheFloor) {
    // A level spans a hundred floors and stops at 10: floor 100 is still level 1, 101 is level 2,
    // 250 is level 3, and 901 and 5000 both give 10.
    struct Case {
        int floor;
        int level;
        std::size_t entries;
    };
    // The new game already stocked level 1, so the table starts elsewhere.
    for (const Case c : {Case{301, 4, 13}, Case{100, 1, 19}, Case{101, 2, 19}, Case{901, 10, 13},
                         Case{5000, 10, 13}, Case{250, 3, 19}, Case{1, 1, 19}}) {
        SCOPED_TRACE(c.floor);
        goTo(c.floor);
        EXPECT_EQ(store().crntLevel(), c.level);
        EXPECT_EQ(store().storeList.size(), c.entries);
        EXPECT_EQ(stockIds(), store().stockTable(c.level));
        EXPECT_EQ(panels->storeTotal, "Lv" + std::to_string(c.level));
    }
}

TEST_F(StoreStock, SameLevelKeepsTheSameEntries) {
    goTo(40);
    const std::vector<ItemPtr> first = store().storeList;
    goTo(99);
    // Both floors are level 1. The lists hold pointers, so a refill with new but equal items would
    // fail here.
    EXPECT_EQ(store().storeList, first);
}

class Buying : public ItemWorld {
  protected:
    // Puts the store entry of `id` up as the current item, as the store panel does.
    void pick(int id) {
        auto entry = std::make_shared<Item>();
        // The result of GetItem is dereferenced unchecked, so `id` has to exist in the fixture
        // content.
        entry->setItem(*FixtureContent()->dataSet.GetItem("item" + std::to_string(id)));
        items().crntItem = entry;
    }
    void fillTo(int entries) {
        // The loop ends because each sword given takes an entry of its own; a kind that piles up
        // on one entry would not do here.
        while (items().ITEM_COUNT() < entries)
            give(fx::Sword);
    }
    int coins() { return hero().dataHero.heroCoin; }
};

TEST_F(Buying, PacksForStacksAndOneEntryPerPieceOtherwise) {
    hero().setCoin(1000);
    pick(fx::Potion);  // pack of 3, price 10
    // Ten packs of 3 make 30 potions on one entry, for 10 x 10 = 100 coins.
    items().BuyItem(10);
    ASSERT_EQ(items().ITEM_COUNT(), 1);
    EXPECT_EQ(entry(fx::Potion)->Num, 30);
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_ItemPurchased Potion"});
    EXPECT_NE(items().itemList[0], items().crntItem) << "made from the record, not the entry";

    items().BuyItem(1);
    EXPECT_EQ(entry(fx::Potion)->Num, 33);

    pick(fx::BigPotion);  // single pieces, price 25
    items().BuyItem(1);
    EXPECT_EQ(items().ITEM_COUNT(), 2);
    items().BuyItem(10);
    EXPECT_EQ(items().ITEM_COUNT(), 12);
    // Eleven potion packs at 10 make 110, and eleven big potions at 25 make 275.
    EXPECT_EQ(coins(), 1000 - 110 - 275);
}

TEST_F(Buying, LimitIsTestedOnceBeforeThePurchase) {
    hero().setCoin(100000);
    give(fx::Potion, 5);
    ItemPtr keepsake = give(fx::Herb, 0);
    items().SetItemToShortcut(keepsake, 1);
    fillTo(ItemMgr::ITEM_LIMIT);
    clearRecords();

    // The inventory is full, but the potions join the stack already held, so the purchase needs no
    // new entry and 5 + 3 = 8.
    pick(fx::Potion);
    items().BuyItem(1);
    EXPECT_EQ(entry(fx::Potion)->Num, 8);
    pick(fx::Herb);
    const int before = coins();
    items().BuyItem(1);
    EXPECT_EQ(coins(), before) << "a stack held at 0 does not count as held";
    EXPECT_EQ(messages().back(), "UI_InvIsFull 200");

    // At 195 entries the limit test passes, and the ten swords then all go in, which takes the
    // count past 200 to 205.
    while (items().ITEM_COUNT() > 195)
        items().discardItem(items().itemList.back(), false);
    pick(fx::Sword);
    items().BuyItem(10);
    EXPECT_EQ(items().ITEM_COUNT(), 205);
}

TEST_F(Buying, TooFewCoinsChangeNothingButTheMessage) {
    // Ten packs cost 100, one coin more than is held. The purchase is refused as a whole, and no
    // smaller number of packs is bought instead.
    hero().setCoin(99);
    pick(fx::Potion);
    items().BuyItem(10);
    EXPECT_EQ(items().ITEM_COUNT(), 0);
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_NotEnoughMoney"});
}

}  // namespace
}  // namespace delve::testing
