/*
 * Checks the shortcut bar from the outside: items reach a slot through the inventory's action
 * panel or through the list that an empty slot opens, and a tap on a filled slot uses its entry.
 * The link between the two is the entry's ShortcutFlg, which counts slots from 1 and is 0 for an
 * entry on no slot, whereas the buttons scBtn0 to scBtn4 count from 0. A last test steps through
 * the speeds of the speed button.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "ui/MenuWorld.hpp"
#include "ui/menu/ItemBtn.hpp"
#include "ui/shortcut/ShortcutBtn.hpp"
#include "ui/shortcut/ShortcutSelPnl.hpp"
#include "ui/speedButton.hpp"

namespace delve::testing {
namespace {

class ShortcutBar : public MenuWorld {
  protected:
    ShortcutBtn& slot(int index) {
        return *obj("scBtn" + std::to_string(index)).GetComponent<ShortcutBtn>();
    }
    // What slot button `index` shows: its name text, or "empty" for the empty-slot picture.
    std::string showing(int index) {
        ShortcutBtn& b = slot(index);
        // The answer "both" stands for a picture and a text shown together. No test expects it, so
        // such a mix fails.
        if (b.scImg->activeSelf()) return b.nameText->gameObject().activeSelf() ? "both" : "empty";
        return b.nameText->text;
    }
    // The message box lies over the field until it has faded out.
    void letMessageGo() { step(75); }
    // Puts the inventory's first entry of `id` on `slotNumber` through its action panel.
    void putOnSlot(int id, int slotNumber) {
        letMessageGo();
        // The page opens before the search because opening sorts the inventory, and button i
        // belongs to entry i of the sorted list.
        menu().showMenu(1);
        int i = 0;
        // The item must have been given beforehand, as the search runs until it finds the id.
        while (items().itemList[static_cast<std::size_t>(i)]->Id != id)
            ++i;
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(Tap("itemBtn" + std::to_string(i)));
        ASSERT_TRUE(Tap("itemActionPnl/scBtn"));
        // Slot numbers count from 1 and the chooser's buttons from 0, so slot 4 is scRegisterBtn3.
        ASSERT_TRUE(Tap("scRegisterBtn" + std::to_string(slotNumber - 1)));
    }
};

TEST_F(ShortcutBar, AnEntryMovesBetweenSlotsAndABookTakesThePotionsPlace) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(showing(i), "empty");
    ItemPtr potion = give(fx::Potion, 3);
    ItemPtr book = give(fx::AtkBook, 2);
    putOnSlot(fx::Potion, 2);
    EXPECT_EQ(messages().back(), "UI_SetToShortcut Potion");
    EXPECT_FALSE(shown("scRegisterPnl"));
    EXPECT_EQ(menu().OpenPanelName(), "");
    EXPECT_EQ(showing(1), "Potion[3]");

    // An entry sits on one slot at a time, so putting it on slot 4 empties slot 2.
    putOnSlot(fx::Potion, 4);
    EXPECT_EQ(showing(1), "empty");
    EXPECT_EQ(showing(3), "Potion[3]");
    EXPECT_EQ(potion->ShortcutFlg, 4);

    // The potion is displaced and not swapped: its flag drops to 0 and no other slot takes it up.
    putOnSlot(fx::AtkBook, 4);
    EXPECT_EQ(potion->ShortcutFlg, 0);
    EXPECT_EQ(book->ShortcutFlg, 4);
    EXPECT_EQ(showing(3), "AtkBook[2]");
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(showing(i), "empty") << i;
}

TEST_F(ShortcutBar, TheLastPotionStaysOnItsSlotInTheMutedColourUntilDiscarded) {
    ItemPtr potion = give(fx::Potion, 1);
    putOnSlot(fx::Potion, 4);
    // The last piece is used, but the entry keeps its slot at a count of 0. A further tap uses
    // nothing and reports the missing stock.
    ASSERT_TRUE(Tap("scBtn3"));
    EXPECT_EQ(potion->Num, 0);
    EXPECT_EQ(showing(3), "<#3978A8>Potion[0]");
    EXPECT_FALSE(slot(3).CanUse());
    ASSERT_TRUE(Tap("scBtn3"));
    EXPECT_EQ(messages().back(), "UI_NotEnoughItemStock");

    give(fx::Potion, 3);
    EXPECT_EQ(showing(3), "Potion[3]") << "found pieces join the very entry on the slot";
    // Three taps use up the three new pieces and bring back the muted text.
    ASSERT_TRUE(Tap("scBtn3"));
    ASSERT_TRUE(Tap("scBtn3"));
    ASSERT_TRUE(Tap("scBtn3"));
    EXPECT_EQ(showing(3), "<#3978A8>Potion[0]");

    // The emptied entry is still listed while it sits on the bar; discarding it empties
    // the slot for good.
    letMessageGo();
    ASSERT_TRUE(Tap("footerBtn1"));
    ASSERT_TRUE(Tap("itemBtn0"));
    ASSERT_TRUE(Tap("itemActionPnl/discardBtn"));
    EXPECT_EQ(showing(3), "empty");
    EXPECT_EQ(items().GetShortcutItem(3), nullptr);
    // A refresh of the bar must not bring the discarded entry back.
    items().updateShortcut();
    EXPECT_EQ(showing(3), "empty");
}

TEST_F(ShortcutBar, AnEmptySlotOffersTheUsableItems) {
    ASSERT_TRUE(Tap("scBtn0"));
    EXPECT_EQ(messages().back(), "UI_NoScSelItem");
    ASSERT_TRUE(shown("scSelPnl"));
    // The panel is the same object each time it opens, so this reference is used again below.
    auto& list = *obj("scSelPnl").GetComponent<ShortcutSelPnl>();
    EXPECT_EQ(list.itemBtns.VisibleCount(), 0);
    ASSERT_TRUE(Tap("scSelPnl/closeBtn"));
    EXPECT_FALSE(shown("scSelPnl"));
    EXPECT_EQ(showing(0), "empty");

    give(fx::Sword, 1);
    give(fx::Potion, 2);
    ItemPtr herb = give(fx::Herb, 2);
    ASSERT_TRUE(Tap("scBtn0"));
    // Three entries are in the bag, but only the potion and the herb are usable.
    EXPECT_EQ(list.itemBtns.VisibleCount(), 2) << "equipment is not offered";
    // The path names the panel because the inventory's list has buttons of the same names.
    ASSERT_TRUE(Tap("scSelPnl/itemBtn1"));
    EXPECT_FALSE(shown("scSelPnl"));
    EXPECT_EQ(herb->ShortcutFlg, 1);
    EXPECT_EQ(showing(0), "Herb[2]");
    EXPECT_EQ(messages().back(), "UI_SetToShortcut Herb");

    // The slot is filled now, so the same button uses a herb and does not open the list again.
    ASSERT_TRUE(Tap("scBtn0"));
    EXPECT_EQ(herb->Num, 1) << "a filled slot uses its entry";
    EXPECT_FALSE(shown("scSelPnl"));
}

TEST_F(ShortcutBar, TheSpeedButtonStepsThroughThreeSpeeds) {
    auto& speed = *obj("speedBtn").GetComponent<speedButton>();
    // The button begins at speed 1, so the third tap brings it round to 1 again.
    const std::pair<float, const char*> steps[] = {
        {2.0f, "speed2Image"}, {3.0f, "speed3Image"}, {1.0f, "speed1Image"}};
    EXPECT_TRUE(shown("speed1Image"));
    for (auto [factor, picture] : steps) {
        ASSERT_TRUE(Tap("speedBtn"));
        EXPECT_FLOAT_EQ(speed.speed, factor);
        EXPECT_FLOAT_EQ(engine().time().timeScale, factor);
        // All three pictures are looked at after each tap, so one that stays lit from the step
        // before is noticed.
        for (const char* p : {"speed1Image", "speed2Image", "speed3Image"})
            EXPECT_EQ(shown(p), std::string(p) == picture) << p;
    }
}

}  // namespace
}  // namespace delve::testing
