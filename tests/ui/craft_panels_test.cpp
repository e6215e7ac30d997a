/*
 * Checks the forge page of the real main scene by tapping it as a player would and then reading
 * its slots, cost text, stones and messages. The fixture opens the page with 100 stones in hand,
 * and a helper fills one slot through the list that tapping it opens. A base has to be chosen
 * before a material, and the preview and the cost follow from the pair. The last test leaves the
 * page alone and wires up a slot widget by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "items/FixtureContent.hpp"
#include "ui/ShopWorld.hpp"
#include "ui/craft/CraftPnl.hpp"
#include "ui/craft/craftMenuButton.hpp"
#include "ui/menu/ItemBtn.hpp"

namespace delve::testing {
namespace {

// Compared with the raw text, so the colour tag is part of the match and a plain 0 would fail.
constexpr const char* kGreyZero = "<#888>0";

class ForgePage : public ShopWorld {
  protected:
    ForgePage() : ShopWorld(FixtureContent()) { game().stoneNum = 100; }
    // Opened here and not in the constructor, since a fatal assertion needs a function that
    // returns void; a failure here also skips the test body.
    void SetUp() override { ASSERT_TRUE(Tap("footerBtn3")); }

    CraftPnl& page() { return find<CraftPnl>("craftPnl"); }
    ItemBtn& slot(const std::string& name) { return find<ItemBtn>("craftPnl/" + name); }
    std::string cost() { return page().costText->text; }
    void give(int id, int lv) { items().addItem(id, 1, lv); }
    // Chooses list entry `i` for the slot `name`.
    void choose(const std::string& name, int i) {
        // A fatal failure in here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Tap("craftPnl/" + name));
        ASSERT_TRUE(Tap("craftMatPnl/itemBtn" + std::to_string(i)));
    }
};

TEST_F(ForgePage, NothingToCraftUntilBothAreChosen) {
    give(fx::JSword, 2);
    give(fx::Sword, 3);
    EXPECT_EQ(cost(), kGreyZero);
    EXPECT_EQ(slot("baseBtn").nameText->text, "UI_SelectItem");

    // The tap itself must land; what counts is that no list opens in answer.
    ASSERT_TRUE(Tap("craftPnl/matBtn"));
    EXPECT_FALSE(shown("craftMatPnl")) << "no material list before a base";

    choose("baseBtn", 0);
    EXPECT_EQ(slot("baseBtn").nameText->text, "JSword +2");
    EXPECT_EQ(cost(), kGreyZero);
    ASSERT_TRUE(Tap("doCraftBtn"));
    EXPECT_EQ(messages().back(), "UI_SelectCraftItem");
    EXPECT_EQ(items().itemList.size(), 2u);
}

TEST_F(ForgePage, PreviewsHideAnEvolutionAndShowALevelWithinTheLimit) {
    struct Case {
        const char* what;
        int baseLv;
        int matLv;
        std::string name;
        bool silhouette;
        std::string cost;
    };
    const Case cases[] = {
        {"within the limit", 2, 3, "JSword +5", false, "3"},
        {"past the limit it evolves", 8, 5, "?????", true, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty bag, so the base is list entry 0 again.
        items().discardAllItem();
        give(fx::JSword, c.baseLv);
        give(fx::Sword, c.matLv);
        choose("baseBtn", 0);
        // Entry 0 has to be the Sword now: the first case expects 2 + 3 = 5, which the base's own
        // level 2 could not give.
        choose("matBtn", 0);
        const ItemBtn& result = slot("resultBtn");
        EXPECT_EQ(result.nameText->text, c.name);
        // Only the tint is read: with red, green and blue all at 0 the icon shows as a black
        // shape.
        const bool black = result.iconImg->color.r == 0 && result.iconImg->color.g == 0 &&
                           result.iconImg->color.b == 0;
        EXPECT_EQ(black, c.silhouette);
        EXPECT_EQ(cost(), c.cost);
        ASSERT_TRUE(Tap("cancelBtn"));
    }
}

TEST_F(ForgePage, TheBaseStaysAfterACraftAndCancelClearsEverySlot) {
    give(fx::JSword, 8);
    give(fx::Sword, 5);
    give(fx::Sword, 1);
    choose("baseBtn", 0);
    choose("matBtn", 0);
    // Levels 8 and 5 go past the limit, so the base evolves with level 2 left, and the cost of 5
    // comes off the 100 stones.
    ASSERT_TRUE(Tap("doCraftBtn"));
    EXPECT_EQ(game().stoneNum, 95);
    EXPECT_EQ(slot("baseBtn").nameText->text, "JSword2 +2");
    EXPECT_EQ(slot("baseBtn").crntItem->Id, fx::JSword2);
    EXPECT_FALSE(slot("matBtn").crntItem);
    EXPECT_FALSE(slot("resultBtn").crntItem);
    EXPECT_EQ(cost(), kGreyZero);

    // A message box lies over the page until it has faded, and would take the next tap.
    letMessageGo();
    choose("matBtn", 0);
    EXPECT_EQ(slot("resultBtn").nameText->text, "JSword2 +3") << "fed one material after another";
    ASSERT_TRUE(Tap("cancelBtn"));
    for (const char* name : {"baseBtn", "matBtn", "resultBtn"})
        EXPECT_FALSE(slot(name).crntItem) << name;
    EXPECT_EQ(slot("baseBtn").nameText->text, "UI_SelectItem");
    EXPECT_EQ(cost(), kGreyZero);
}

TEST_F(ForgePage, ASlotWidgetEmptiesItselfWhenSwitchedOff) {
    auto& obj = scene().CreateObject("slot");
    auto& widget = obj.AddComponent<craftMenuButton>();
    auto& name = scene().CreateObject("name", &obj).AddComponent<engine::Text>();
    auto& fallback = scene().CreateObject("default", &obj).AddComponent<engine::Text>();
    widget.itemName = &name;
    widget.defaultText = &fallback;
    items().addItem(fx::Sword, 1, 2);
    widget.setButton(items().itemList.back());
    EXPECT_EQ(name.text, "Sword +2");
    EXPECT_FALSE(fallback.gameObject().activeSelf());
    obj.SetActive(false);
    EXPECT_FALSE(widget.item);
    // activeSelf() is an object's own flag, so these lines see what the widget did to its two
    // texts, not merely that their parent is off.
    EXPECT_FALSE(name.gameObject().activeSelf());
    EXPECT_TRUE(fallback.gameObject().activeSelf());
}

}  // namespace
}  // namespace delve::testing
