/*
 * Checks how items are bound to shortcut slots. Slots count from 1 when they are set and are
 * stored that way in ShortcutFlg, where 0 means no slot, but GetShortcutItem takes an index from
 * 0. A normal set clears the slot's earlier occupant, while the set used on loading does not.
 */
#include <gtest/gtest.h>

#include "items/ItemWorld.hpp"

namespace delve::testing {
namespace {

using Shortcuts = ItemWorld;

TEST_F(Shortcuts, AnEntrySitsOnOneSlotAndASlotHoldsOneEntry) {
    ItemPtr potion = give(fx::Potion, 3);
    ItemPtr book = give(fx::AtkBook, 2);
    items().SetItemToShortcut(potion, 2);
    items().SetItemToShortcut(potion, 4);
    // Index 1 is slot 2, which the move to slot 4 has emptied.
    EXPECT_EQ(items().GetShortcutItem(1), nullptr);
    EXPECT_EQ(items().GetShortcutItem(3), potion);
    EXPECT_EQ(potion->ShortcutFlg, 4);

    items().SetItemToShortcut(book, 4);
    EXPECT_EQ(potion->ShortcutFlg, 0);
    EXPECT_EQ(book->ShortcutFlg, 4);
    EXPECT_EQ(items().GetShortcutItem(3), book);
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(items().GetShortcutItem(i), nullptr) << i;
    EXPECT_EQ(items().GetShortcutItem(5), nullptr);
    EXPECT_EQ(items().GetShortcutItem(-1), nullptr);
}

TEST_F(Shortcuts, ChoiceListHoldsUsableEntriesOnly) {
    EXPECT_TRUE(items().GetShortcutSelList().empty());
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_NoScSelItem"});
    ItemPtr sword = give(fx::Sword);
    ItemPtr potion = give(fx::Potion, 0);
    ItemPtr herb = give(fx::Herb, 1);
    items().SetItemToShortcut(herb, 1);
    // The sword is left out, but a potion stack of 0 and a herb already on a slot can still be
    // chosen.
    EXPECT_EQ(items().GetShortcutSelList(), (std::vector<ItemPtr>{potion, herb}));
}

TEST_F(Shortcuts, RestoringPutsAnEntryOnItsSavedSlotAsItIs) {
    ItemPtr herb = give(fx::Herb, 2);
    ItemPtr potion = give(fx::Potion, 2);
    items().SetItemToShortcut(herb, 1);
    items().SetItemToShortcutOnLoad(potion, 1);
    EXPECT_EQ(items().GetShortcutItem(0), potion);
    EXPECT_EQ(herb->ShortcutFlg, 1) << "the earlier occupant is not looked at";
}

}  // namespace
}  // namespace delve::testing
