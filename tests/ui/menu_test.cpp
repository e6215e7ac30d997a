/*
 * Drives the footer, the inventory and the action panels by simulated taps, then checks which page
 * is open, what the buttons read and what became of the items. The usual path is to give items,
 * open the inventory page, tap an entry so that it becomes crntItem, and then tap a button of the
 * action panel that acts on it. The store, craft and settings pages are fakes that record whether
 * they are open, and a shared record in actions holds what the equipment and store panel was asked
 * to show.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/EqpMgr.hpp"
#include "ui/BtnAnim.hpp"
#include "ui/MenuWorld.hpp"
#include "ui/menu/ItemActionPnl.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/menu/ItemPnl.hpp"

namespace delve::testing {
namespace {

using Menus = MenuWorld;

TEST_F(Menus, FooterButtonsOpenOnePageAtATimeAndToggleTheirOwn) {
    struct Case {
        std::vector<std::string> taps;
        std::string open;
    };
    // Each row gives the taps in order and the page left open, with an empty name for none. Page 2
    // followed by button 0 ends with nothing open, and so does button 0 twice, as it has no page
    // of its own to toggle.
    const std::vector<Case> cases = {
        {{"footerBtn1"}, "itemPnl"},
        {{"footerBtn1", "footerBtn1"}, ""},
        {{"footerBtn1", "footerBtn2"}, "storePnl"},
        {{"footerBtn3", "footerBtn4"}, "settingsPnl"},
        {{"footerBtn2", "footerBtn0"}, ""},
        {{"footerBtn0", "footerBtn0"}, ""},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& t : c.taps)
            trace += t + " ";
        SCOPED_TRACE(trace);
        for (const std::string& t : c.taps)
            ASSERT_TRUE(Tap(t));
        EXPECT_EQ(menu().OpenPanelName(), c.open);
        EXPECT_EQ(shown("itemPnl"), c.open == "itemPnl");
        // The three fake pages are counted rather than compared by name, so a page left open
        // behind the right one is caught too.
        int open = 0;
        for (const FakePage* p : {store, craft, settings})
            open += p->open ? 1 : 0;
        EXPECT_LE(open, 1);
        // The cases share one world, so each must end with all pages closed. If the first case
        // left the inventory open, the two taps of the second would close and reopen it, and the
        // expected empty name would not come out.
        menu().showMenu(0);
    }
    // An index with no page behind it must leave nothing open.
    menu().showMenu(7);
    EXPECT_EQ(menu().OpenPanelName(), "");
}

TEST_F(Menus, TheDungeonButtonClosesTheSlotChooserAndThePage) {
    give(fx::Potion, 3);
    ASSERT_TRUE(Tap("footerBtn1"));
    ASSERT_TRUE(Tap("itemBtn0"));
    // The slot button hands over from one panel to another: the action panel hides, the chooser
    // appears and the page beneath closes.
    ASSERT_TRUE(Tap("itemActionPnl/scBtn"));
    EXPECT_TRUE(shown("scRegisterPnl"));
    EXPECT_FALSE(shown("itemActionPnl"));
    EXPECT_EQ(menu().OpenPanelName(), "") << "choosing a slot closes the pages";

    // The page was already closed by the chooser, so this tap opens it and does not toggle it
    // shut.
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_FALSE(shown("scRegisterPnl")) << "any footer tap drops the chooser";
    ASSERT_TRUE(Tap("itemBtn0"));
    ASSERT_TRUE(Tap("itemActionPnl/scBtn"));
    ASSERT_TRUE(Tap("footerBtn0"));
    EXPECT_FALSE(shown("scRegisterPnl"));
    // Slots count from 0 here, and a null entry means that the slot is empty.
    EXPECT_EQ(items().GetShortcutItem(0), nullptr) << "nothing was put on a slot";
}

TEST_F(Menus, ATappedEntryOpensTheActionPanelOfItsKind) {
    struct Case {
        const char* what;
        int id;
        bool wear;
        std::string eqpAction;  // what the equipment or store action panel was asked
        bool itemAction;
    };
    const Case cases[] = {
        {"a worn sword", fx::Sword, true, "remove des", false},
        {"a sword in the bag", fx::Sword, false, "equip des", false},
        {"a potion", fx::Potion, false, "", true},
        {"a keepsake", fx::Pebble, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty bag guarantees that the entry given next is the one behind itemBtn0.
        items().discardAllItem();
        ItemPtr entry = give(c.id, 1);
        if (c.wear) EqpMgr::Inst()->SetWeapon(entry, false);
        // The record and crntItem outlive a case, so both are reset. Otherwise the sword's request
        // or entry would still be there when the potion is checked.
        actions->shown.clear();
        items().crntItem = nullptr;
        menu().showMenu(1);
        ASSERT_TRUE(Tap("itemBtn0"));
        // The keepsake opens no panel and is not made current either, so crntItem keeps the null
        // set above.
        EXPECT_EQ(items().crntItem, c.id == fx::Pebble ? nullptr : entry);
        // The whole list is compared, so a second request for the same tap fails just as a missing
        // one does.
        EXPECT_EQ(actions->shown, c.eqpAction.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.eqpAction});
        EXPECT_EQ(shown("itemActionPnl"), c.itemAction);
        menu().itemActionPnl->Hide();
        menu().showMenu(0);
    }
}

TEST_F(Menus, AStoreEntryOffersTenForUsableItemsAndTheRarest) {
    // Builds an item outside the inventory, as showAction is expected to choose its offer from
    // MenuType and Rare alone.
    auto entry = [](int menuType, int rare) {
        auto item = std::make_shared<Item>();
        item->MenuType = menuType;
        item->Rare = rare;
        item->Des = "d";
        return item;
    };
    // MenuType 2 with rarity 3 offers one piece. The same type with rarity 9 offers ten, and so
    // does MenuType 1 even at rarity 0.
    menu().showAction(entry(2, 3), ActionType::Store);
    menu().showAction(entry(2, 9), ActionType::Store);
    menu().showAction(entry(1, 0), ActionType::Store);
    EXPECT_EQ(actions->shown,
              (std::vector<std::string>{"store one d", "store ten d", "store ten d"}));
    // An action type of None asks for no panel, so the record stays at three requests.
    menu().showAction(entry(1, 0), ActionType::None);
    EXPECT_EQ(actions->shown.size(), 3U);
}

TEST_F(Menus, TheListShowsExactlyOneButtonPerEntryAndKeepsItsPool) {
    for (int i = 0; i < 30; ++i)
        give(fx::BigPotion, 1);
    ASSERT_TRUE(Tap("footerBtn1"));
    ItemPnl& pnl = *menu().itemPnl;
    // BigPotion pieces given one at a time do not stack here: thirty gifts make thirty entries and
    // as many buttons.
    EXPECT_EQ(pnl.itemBtns.itemBtnList.size(), 30U);
    EXPECT_EQ(pnl.itemBtns.VisibleCount(), 30);
    EXPECT_EQ(obj("itemTotalText").GetComponent<engine::Text>()->text, "30");

    // Entries go from the back until 25 are left, five fewer than there are buttons in the pool.
    while (items().ITEM_COUNT() > 25)
        items().discardItem(items().itemList.back(), false);
    // The first tap closes the page and the second opens it again, which fills the list from the
    // shortened inventory.
    ASSERT_TRUE(Tap("footerBtn1"));
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(pnl.itemBtns.itemBtnList.size(), 30U) << "the pool never shrinks";
    EXPECT_EQ(pnl.itemBtns.VisibleCount(), 25);
    // Button names count from 0, so itemBtn24 is the 25th and last in use. itemBtn25 still exists
    // in the pool but is hidden.
    EXPECT_TRUE(shown("itemBtn24"));
    EXPECT_FALSE(shown("itemBtn25"));
    EXPECT_EQ(obj("itemTotalText").GetComponent<engine::Text>()->text, "25");
}

TEST_F(Menus, TheListScrollsByWheelAndByDragWithinItsEnds) {
    for (int i = 0; i < 30; ++i)
        give(fx::BigPotion, 1);
    ASSERT_TRUE(Tap("footerBtn1"));
    engine::ScrollRect& scroll = *menu().itemPnl->scroll;
    auto& ui = scene().system<engine::UiSystem>();
    // The point is taken once and kept, so the wheel and the drag stay at one place on the screen
    // while the rows move under it.
    const engine::Vec2 at = *ui.ScreenCenterOf(obj("itemBtn1"));
    // With nothing to scroll, the position checks below would say nothing about the input.
    ASSERT_GT(scroll.scrollRange(), 0.0f);

    // The normalized position is 1 at the top and falls towards 0 at the bottom. A wheel step of
    // -1 lowers it, and 1000 back up overshoots by far yet must stop at exactly 1.
    ui.Scroll(at, {0, -1});
    step();
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1.0f) << "the wheel moves the list down";
    ui.Scroll(at, {0, 1000});
    step();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    // A finger pulling up shows what lies below, and lets go without tapping the row.
    ui.PointerDown(at);
    // The finger travels 300 pixels in ten moves of 30, so the gesture reads as a drag and not as
    // a tap on the row where it began.
    for (int i = 1; i <= 10; ++i)
        ui.PointerMove({at.x, at.y + 30.0f * static_cast<float>(i)});
    ui.PointerUp({at.x, at.y + 300.0f});
    step();
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(shown("itemActionPnl"));

    // Opening the page again starts at the top.
    ASSERT_TRUE(Tap("footerBtn0"));
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
}

TEST_F(Menus, EveryButtonOnTheScreenGivesPressFeedback) {
    give(fx::Potion, 2);
    // The inventory is opened with an entry in it so that its list button is among those checked.
    menu().showMenu(1);
    step();
    for (engine::Button* b : scene().FindObjectsOfType<engine::Button>()) {
        // The message box is tapped away, not pressed.
        if (b->gameObject().name == "bgImg") continue;
        EXPECT_NE(b->gameObject().GetComponent<BtnAnim>(), nullptr) << b->gameObject().name;
    }
    // The press is held without a release, so the button is still at its grown scale after one
    // frame.
    ASSERT_TRUE(scene().system<engine::UiSystem>().Press(obj("footerBtn2")));
    step();
    EXPECT_FLOAT_EQ(obj("footerBtn2").transform().localScale().x, 1.1f);
}

TEST_F(Menus, OpeningTheInventorySortsItAndDropsEmptiedEntriesOffTheBar) {
    ItemPtr herb = give(fx::Herb, 1);
    // Both emptied entries have a count of 0, and only the one put on the shortcut bar may stay.
    // Three entries therefore become two: the herb and the book.
    ItemPtr potion = give(fx::Potion, 0);
    ItemPtr kept = give(fx::AtkBook, 0);
    items().SetItemToShortcut(kept, 1);
    ASSERT_TRUE(Tap("footerBtn1"));
    EXPECT_EQ(items().ITEM_COUNT(), 2);
    EXPECT_EQ(menu().itemPnl->itemBtns.VisibleCount(), 2);
    // Entries are shared pointers, so this looks for the very same object and not for an equal
    // item.
    EXPECT_EQ(std::count(items().itemList.begin(), items().itemList.end(), potion), 0);
    // The order of the two remaining entries is left open, so the herb may be on either button.
    EXPECT_TRUE(obj("itemBtn1").GetComponent<ItemBtn>()->crntItem == herb ||
                obj("itemBtn0").GetComponent<ItemBtn>()->crntItem == herb);
}

TEST_F(Menus, AListButtonNamesItsItemTheWayItsKindReads) {
    struct Case {
        int menuType, lv, num;
        std::string name;
    };
    const Case cases[] = {
        {2, 0, 1, "Sword"},     // level 0: the bare name
        {2, 2, 1, "Sword +2"},  // a level: blank, plus, level
        {3, 2, 1, "Sword +2"},  // worn reads the same
        {1, 1, 0, "Sword[0]"},  // a usable entry kept at 0 on a slot
        {1, 4, 4, "Sword[4]"},  // usable items show their count, never their level
    };
    // The pool is a temporary and is gone after this statement. The button lives on in the scene
    // and must not need its pool afterwards.
    ItemBtn& btn = *ItemBtnPool{ItemBtnTemplate(std::make_shared<const engine::SpriteLibrary>()),
                                &scene().CreateObject("list"),
                                {},
                                {}}
                        .CreateBtn()
                        .gameObject()
                        .GetComponent<ItemBtn>();
    for (const Case& c : cases) {
        auto item = std::make_shared<Item>();
        item->Name = "Sword";
        item->MenuType = c.menuType;
        item->Lv = c.lv;
        item->Num = c.num;
        // One button serves all the cases, so each call must replace the whole text that the case
        // before left.
        btn.SetBtn(item, true);
        EXPECT_EQ(btn.GetName(), c.name);
        EXPECT_EQ(btn.nameText->text, c.name);
    }
    // InitBtn takes the item away as well as setting the text, and hides the equipment icon.
    btn.InitBtn("empty");
    EXPECT_EQ(btn.crntItem, nullptr);
    EXPECT_EQ(btn.nameText->text, "empty");
    EXPECT_FALSE(btn.eqpIcon->activeSelf());
}

TEST_F(Menus, TheActionPanelUsesAndDiscardsTheCurrentItem) {
    ItemPtr potion = give(fx::Potion, 2);
    ASSERT_TRUE(Tap("footerBtn1"));
    ASSERT_TRUE(Tap("itemBtn0"));
    // The text is the language key itself, as this world shows keys in place of translations.
    EXPECT_EQ(obj("useBtn").FindChild("Text")->GetComponent<engine::Text>()->text, "UI_Use");
    ASSERT_TRUE(Tap("itemActionPnl/useBtn"));
    EXPECT_EQ(potion->Num, 1);
    EXPECT_FALSE(shown("itemActionPnl"));
    EXPECT_EQ(obj("itemBtn0").GetComponent<ItemBtn>()->nameText->text, "Potion[1]")
        << "the open list redraws";

    ASSERT_TRUE(Tap("itemBtn0"));
    // One piece is left at this point, and discarding removes the entry itself, so its button
    // disappears from the open list.
    ASSERT_TRUE(Tap("itemActionPnl/discardBtn"));
    EXPECT_EQ(items().ITEM_COUNT(), 0);
    EXPECT_FALSE(shown("itemBtn0"));
    EXPECT_EQ(messages().back(), "UI_DiscardItem Potion");

    // The page is still open, and the new entry shows on itemBtn0 without reopening it. Closing
    // the panel must leave both pieces.
    give(fx::Potion, 2);
    ASSERT_TRUE(Tap("itemBtn0"));
    ASSERT_TRUE(Tap("itemActionPnl/closeBtn"));
    EXPECT_FALSE(shown("itemActionPnl"));
    EXPECT_EQ(items().itemList.front()->Num, 2);
}

}  // namespace
}  // namespace delve::testing
