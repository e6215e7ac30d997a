/*
 * Plays through the store page with the shipped stock: listing it, opening an entry's action
 * panel, buying one or ten, and being refused when the bag is full. Each purchase starts at
 * openEntry, which brings the entry into view and taps it. The result is then read from the hero's
 * coins, the inventory and the last message. The game keeps running during the steps, so coins are
 * compared with a value taken just before the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiSystem.hpp"
#include "lang/Format.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "support/MainSceneFixture.hpp"
#include "ui/ShopWorld.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/store/StorePnl.hpp"

namespace delve::testing {
namespace {

// Places in the shipped stock of store level 1.
constexpr int kTonic = 0;    // Herbal Tonic, a pack of 3 for 34
// These places hold only for the stock of level 1. The first test pins the ids behind this one and
// the scrap, so a change in the stock shows up there.
constexpr int kBuckler = 6;  // Bronze Buckler, a shield of rarity 0
constexpr int kScrap = 16;   // Bronze Blade Scrap, of rarity 9

class StorePage : public ShopWorld {
  protected:
    StorePage() : ShopWorld(ShippedContent()) {}

    StorePnl& page() { return find<StorePnl>("storePnl"); }
    ItemBtn& entry(int i) { return find<ItemBtn>("storePnl/itemBtn" + std::to_string(i)); }
    engine::Button& buyTen() { return find<engine::Button>("buyTenBtn"); }
    // Opens the store, scrolls stock entry `i` into view as a finger would and opens its
    // action panel.
    void openEntry(int i) {
        // The footer button toggles, so tapping it while the store is open would close it.
        if (!page().IsActive()) {
            ASSERT_TRUE(Tap("footerBtn2"));
        }
        const auto last = static_cast<float>(store().storeList.size() - 1);
        // Position 1 is the top of the list and 0 the bottom. With 19 entries, entry 6 gives 1 - 6
        // / 18, about 0.67. The step lets the list move before the tap looks for the row.
        page().scroll->setVerticalNormalizedPosition(1.0f - static_cast<float>(i) / last);
        step();
        ASSERT_TRUE(Tap("storePnl/itemBtn" + std::to_string(i)));
        ASSERT_TRUE(shown("storeActionPnl"));
    }
    int coins() { return hero().dataHero.heroCoin; }
    // Adds up the pieces over all entries with this id, so it does not matter how they are split
    // into stacks.
    int held(int id) {
        int n = 0;
        for (const ItemPtr& e : items().itemList)
            n += e->Id == id ? e->Num : 0;
        return n;
    }
};

TEST_F(StorePage, ListsTheStockAndShowsANewStockWhenReopened) {
    ASSERT_TRUE(Tap("footerBtn2"));
    ASSERT_EQ(store().storeList[kBuckler]->Id, 210);
    ASSERT_EQ(store().storeList[kScrap]->Id, 200);
    EXPECT_EQ(page().itemBtns.VisibleCount(), 19);
    EXPECT_EQ(entry(kTonic).nameText->text, "Herbal Tonic[3]");
    EXPECT_EQ(entry(kTonic).infoText->text, "<sprite=12>34");
    EXPECT_EQ(page().storeLvText->text, "Lv1");

    // Floor 301 leads to store level 4. The new stock has 13 entries, but the open list keeps its
    // 19 until the page is closed and opened again.
    game().dataCommon.crntFloor = 301;
    store().setStoreItem();
    EXPECT_EQ(page().itemBtns.VisibleCount(), 19) << "an open list keeps what it shows";
    ASSERT_TRUE(Tap("footerBtn2"));
    ASSERT_TRUE(Tap("footerBtn2"));
    EXPECT_EQ(page().itemBtns.VisibleCount(), 13);
    EXPECT_EQ(page().storeLvText->text, "Lv4");
}

TEST_F(StorePage, BuyTenOnlyForUsableItemsAndScraps) {
    struct Case {
        int entry;
        bool withTen;
    };
    // The tonic is usable and the scrap has rarity 9, so both can be bought by ten, while the
    // buckler is neither.
    for (const Case c : {Case{kTonic, true}, Case{kBuckler, false}, Case{kScrap, true}}) {
        SCOPED_TRACE(c.entry);
        openEntry(c.entry);
        EXPECT_EQ(buyTen().interactable, c.withTen);
        // The panel covers the list, so it names what is on offer.
        const ItemPtr& offer = store().storeList[c.entry];
        EXPECT_EQ(find<engine::Text>("storeActionPnl/nameText").text, offer->GetNameWithLv());
        EXPECT_EQ(find<engine::Image>("storeActionPnl/iconImg").sprite(),
                  SprMgr::Inst()->GetIconSpr(offer->Image));
        // The panel covers the list, so it is closed before the next entry is opened.
        ASSERT_TRUE(Tap("storeActionPnl/closeBtn"));
    }
    hero().setCoin(100000);
    openEntry(kBuckler);
    // The amount changes after the panel has opened, so the text can be right only if the panel
    // keeps reading the purse.
    hero().setCoin(100050);
    step();
    EXPECT_EQ(find<engine::Text>("storeActionPnl/moneyText").text, "<sprite=12>100050")
        << "coins picked up while the panel is open show at once";
    const int before = coins();
    // The tap goes straight to the UI system because the reason for its failure is wanted here. It
    // must be the inert button and not one that is missing or covered.
    const engine::TapResult tap = scene().system<engine::UiSystem>().Tap("buyTenBtn");
    EXPECT_EQ(tap.fault, engine::TapResult::Fault::inert);
    step();
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(shown("storeActionPnl")) << "an inert tap does not close the panel";
}

TEST_F(StorePage, BuyingChargesTheCoinsAndFillsTheInventory) {
    // The hero goes on fighting and picking up coins meanwhile, so each purchase is
    // measured against the purse just before it.
    hero().setCoin(1000);
    const int tonic = store().storeList[kTonic]->Id;
    openEntry(kTonic);
    // The purse is read after the panel has opened, so coins picked up on the way there do not
    // spoil the difference.
    int before = coins();
    ASSERT_TRUE(Tap("buyOneBtn"));
    EXPECT_FALSE(shown("storeActionPnl"));
    EXPECT_EQ(coins(), before - 34);
    // One purchase is a whole pack: 34 coins for 3 pieces. Ten packs then cost 340 and add 30,
    // which makes 33.
    EXPECT_EQ(held(tonic), 3);
    // The purchase message lies over the screen and has to fade before the list can be tapped
    // again.
    letMessageGo();
    openEntry(kTonic);
    before = coins();
    ASSERT_TRUE(Tap("buyTenBtn"));
    EXPECT_EQ(coins(), before - 340);
    EXPECT_EQ(held(tonic), 33);
    EXPECT_EQ(messages().back(),
              FormatText(getLang("UI_ItemPurchased"), store().storeList[kTonic]->Name));
}

TEST_F(StorePage, AFullInventoryRefusesAndChargesNothing) {
    const int buckler = store().storeList[kBuckler]->Id;
    // Bucklers do not stack, so each one adds an entry and the loop reaches the limit.
    while (items().ITEM_COUNT() < ItemMgr::ITEM_LIMIT)
        items().addItem(buckler, 1, 1);
    // There is money enough, so the refusal can come only from the full bag.
    hero().setCoin(1000);
    openEntry(kBuckler);
    const int before = coins();
    ASSERT_TRUE(Tap("buyOneBtn"));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(items().ITEM_COUNT(), ItemMgr::ITEM_LIMIT);
    EXPECT_EQ(messages().back(), FormatText(getLang("UI_InvIsFull"), ItemMgr::ITEM_LIMIT));
    EXPECT_FALSE(shown("storeActionPnl")) << "the panel closes after every attempt";
}

}  // namespace
}  // namespace delve::testing
