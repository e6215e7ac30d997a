/*
 * Checks how ItemMgr adds, stacks, uses, sorts, discards, saves and reloads entries, and how worn
 * gear and the shortcut bar are kept in line. Entries are shared objects: EqpMgr and the shortcut
 * slots point at the same Item that is in itemList, so many checks compare pointers rather than
 * ids. SetItemToShortcut and ShortcutFlg count slots from 1, with 0 for none, while
 * GetShortcutItem counts from 0. The last two tests cover two ways back in, from flat save records
 * and from a list of stored items.
 */
#include <gtest/gtest.h>

#include "items/ItemWorld.hpp"

namespace delve::testing {
namespace {

class Inventory : public ItemWorld {
  protected:
    // Fills the inventory up to `entries` with single swords.
    void fillTo(int entries) {
        // Swords do not stack, so each call adds an entry. `entries` must not go above ITEM_LIMIT:
        // the add would be refused and the loop would not end.
        while (items().ITEM_COUNT() < entries)
            give(fx::Sword);
    }
};

TEST_F(Inventory, FullInventoryStillStacksButRefusesNewEntries) {
    give(fx::Potion, 5);
    fillTo(ItemMgr::ITEM_LIMIT);
    clearRecords();

    struct Case {
        int id;
        bool refused;
    };
    for (const Case c : {Case{fx::Potion, false}, Case{fx::Herb, true}, Case{fx::Sword, true}}) {
        SCOPED_TRACE(c.id);
        clearRecords();
        items().addItem(c.id, 2, -1);
        EXPECT_EQ(items().ITEM_COUNT(), ItemMgr::ITEM_LIMIT);
        if (c.refused) {
            EXPECT_EQ(messages(), std::vector<std::string>{"UI_InvIsFull 200"});
            EXPECT_TRUE(panels->calls.empty()) << "a refusal redraws nothing";
        } else {
            EXPECT_TRUE(messages().empty());
        }
    }
    // The stack took 2 on top of its 5 although no new entry fitted.
    EXPECT_EQ(entry(fx::Potion)->Num, 7);
}

TEST_F(Inventory, RecordValuesForMinusOneAndStackBounds) {
    ItemPtr potion = give(fx::Potion, -1, -1);
    ASSERT_TRUE(potion);
    EXPECT_EQ(potion->Num, 3);  // the record's pack
    EXPECT_EQ(potion->Lv, 1);
    items().addItem(fx::Potion, -1, 9);  // a stack ignores the level
    EXPECT_EQ(potion->Num, 6);
    EXPECT_EQ(potion->Lv, 1);
    potion->Num = 995;
    // 995 + 10 would be 1005, but a stack stops at 999.
    items().addItem(fx::Potion, 10, -1);
    EXPECT_EQ(potion->Num, 999);
    EXPECT_EQ(items().ITEM_COUNT(), 1);
    // A new entry takes the given count as it comes.
    ItemPtr big = give(fx::BigPotion, 1500, 4);
    EXPECT_EQ(big->Num, 1500);
    EXPECT_EQ(big->Lv, 4);
    // The total counts entries, not pieces.
    EXPECT_EQ(panels->itemTotal, "2");
}

TEST_F(Inventory, LastPotionOffAndOnAShortcutSlot) {
    ItemPtr loose = give(fx::BigPotion, 1);
    items().UseItem(loose);
    EXPECT_EQ(items().ITEM_COUNT(), 0) << "an emptied entry off the bar goes at once";

    ItemPtr potion = give(fx::Potion, 1);
    items().SetItemToShortcut(potion, 2);
    items().UseItem(potion);
    // At 0 the entry stays because slot 2, index 1 in the next check, still points at it; that
    // lets a later find refill the same object.
    EXPECT_EQ(potion->Num, 0);
    EXPECT_EQ(items().GetShortcutItem(1), potion);
    EXPECT_EQ(items().ITEM_COUNT(), 1);

    clearRecords();
    items().UseItem(potion);
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_NotEnoughItemStock"});

    items().SortItemList();
    EXPECT_EQ(items().ITEM_COUNT(), 1) << "kept while on the bar";
    items().addItem(fx::Potion, 4, -1);
    EXPECT_EQ(potion->Num, 4) << "found potions land on the very entry on the bar";

    potion->Num = 0;
    // The herb takes over slot 2, which clears the potion's flag but leaves the potion in the list
    // until the sort.
    items().SetItemToShortcut(give(fx::Herb), 2);
    EXPECT_EQ(potion->ShortcutFlg, 0);
    items().SortItemList();
    EXPECT_EQ(entry(fx::Potion), nullptr) << "off the bar at 0, the next sort drops it";
}

TEST_F(Inventory, CheckItemExistReadsTheLastEntry) {
    give(fx::BigPotion, 1);
    give(fx::BigPotion, 5);
    give(fx::Potion, 0);
    // Big potions do not stack, so there are two entries; the answer is the last one's 5, not the
    // sum of 6.
    EXPECT_EQ(items().CheckItemExist(fx::BigPotion), 5);
    EXPECT_EQ(items().CheckItemExist(fx::Potion), 0) << "held at 0 counts as not held";
    EXPECT_EQ(items().CheckItemExist(fx::Herb), 0);
}

TEST_F(Inventory, DiscardTakesOffAndEmptiesTheSlotFirst) {
    ItemPtr sword = give(fx::Sword);
    items().EquipItem(sword, false);
    ItemPtr herb = give(fx::Herb, 2);
    items().SetItemToShortcut(herb, 3);
    clearRecords();

    items().discardItem(sword, true);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"UI_RemoveItem Sword", "UI_DiscardItem Sword"}));
    EXPECT_FALSE(eqp().weapon->IsSet());

    items().discardItem(herb, false);
    EXPECT_EQ(items().GetShortcutItem(2), nullptr);
    // A refresh must not bring the discarded herb back into its slot.
    items().updateShortcut();
    EXPECT_EQ(items().GetShortcutItem(2), nullptr);
    EXPECT_NE(std::ranges::find(panels->calls, "InitScBtn 3"), panels->calls.end());
    EXPECT_EQ(items().ITEM_COUNT(), 0);
}

TEST_F(Inventory, SortKeepsHeldEntriesInStableKeyOrder) {
    ItemPtr shield = give(fx::Shield);  // g140
    ItemPtr swordA = give(fx::Sword);   // c100
    // Count 0 and not on the bar, so the sort drops it. Being worn does not save the shield from
    // being ordered by its key like the rest.
    ItemPtr empty = give(fx::BigPotion, 0);
    ItemPtr potion = give(fx::Potion, 2);  // a001
    ItemPtr swordB = give(fx::Sword);      // c100, after swordA
    items().EquipItem(shield, false);
    items().SortItemList();
    EXPECT_EQ(items().itemList, (std::vector<ItemPtr>{potion, swordA, swordB, shield}));
    EXPECT_TRUE(engine().log().contains("sort"));
}

TEST_F(Inventory, FoundItemsGetRandomCountsOrLevels) {
    // Counts and levels are rolled, so the bounds are tried over 20 rounds. The indexes below rely
    // on each find making a new entry in the order added, which the count of 7 confirms.
    for (int round = 0; round < 20; ++round) {
        items().discardAllItem();
        items().addItemWithLog(fx::Potion);
        items().addItemWithLog(fx::AtkBook);
        items().addItemWithLog(fx::Sword);
        items().addItemWithLog(fx::OldBlade);
        items().addItemWithLog(fx::AtkRing);
        items().addItemWithLog(fx::HpRing);
        items().addItemWithLog(fx::AdItem);
        ASSERT_EQ(items().ITEM_COUNT(), 7);
        const auto& l = items().itemList;
        EXPECT_TRUE(l[0]->Num >= 2 && l[0]->Num <= 6 && l[0]->Lv == 1);
        EXPECT_TRUE(l[1]->Num >= 3 && l[1]->Num <= 7);
        EXPECT_TRUE(l[2]->Num == 1 && l[2]->Lv >= 1 && l[2]->Lv <= 3);
        EXPECT_EQ(l[3]->Lv, 1) << "a record found at most at level 0 still comes at 1";
        EXPECT_EQ(l[4]->Lv, 0) << "a ring whose record has hp 0";
        EXPECT_TRUE(l[5]->Lv >= 1 && l[5]->Lv <= 3);
        EXPECT_EQ(l[6]->Lv, 3) << "an ad item keeps its reward size";
    }
}

TEST_F(Inventory, LegacyRecordsComeBackWornAndOnTheBar) {
    // Fields are id, count, level, equip flag and shortcut flag. Equip flag 5 is the third ring,
    // shortcut 3 is index 2, and the loose potions add their 2 to the 7 on the bar.
    items().loadItemData({
        {fx::Sword, 1, 2, 1, 0},
        {fx::HpRing, 1, 2, 5, 0},
        {fx::Potion, 7, 9, 0, 3},
        {fx::Potion, 2, 1, 0, 0},
        {fx::Herb, 4, 1, 0, 0},
    });
    ASSERT_EQ(items().ITEM_COUNT(), 4) << "the second potion record joins the first";
    EXPECT_EQ(eqp().weapon, entry(fx::Sword));
    EXPECT_EQ(eqp().weapon->Lv, 2);
    EXPECT_EQ(eqp().acc[2], entry(fx::HpRing));
    EXPECT_EQ(entry(fx::HpRing)->EquipFlg, 5);
    ItemPtr potion = items().GetShortcutItem(2);
    ASSERT_EQ(potion, entry(fx::Potion));
    EXPECT_EQ(potion->Num, 9);
    EXPECT_EQ(potion->Lv, 1) << "the saved level of a shortcut record is not used";
    EXPECT_EQ(messages(), (std::vector<std::string>{"UI_EquipItem Sword", "UI_EquipItem HpRing"}));

    // Saving writes the merged state, not the records that were read: one potion record with 9
    // pieces at level 1.
    const std::vector<itemSaveData> saved = items().getDataToSave();
    EXPECT_EQ(saved, (std::vector<itemSaveData>{{fx::Sword, 1, 2, 1, 0},
                                                {fx::HpRing, 1, 2, 5, 0},
                                                {fx::Potion, 9, 1, 0, 3},
                                                {fx::Herb, 4, 1, 0, 0}}));
}

TEST_F(Inventory, StoredListIsRelinkedWithoutMessages) {
    // Builds an entry without addItem, so it carries its flags but no manager points at it yet. A
    // worn item has menu type 3 in place of its record's.
    auto stored = [](int id, int equip, int sc) {
        auto item = std::make_shared<Item>();
        item->setItem(*FixtureContent()->dataSet.GetItem("item" + std::to_string(id)), 1);
        item->EquipFlg = equip;
        item->MenuType = equip > 0 ? 3 : item->MenuType;
        item->ShortcutFlg = sc;
        return item;
    };
    items().itemList = {stored(fx::Sword, 1, 0), stored(fx::AtkRing, 4, 0), stored(fx::Herb, 0, 1)};
    items().restoreItemList();
    // The managers must point at the very objects in the list, not at copies, or later changes to
    // an entry would miss the worn one.
    EXPECT_EQ(eqp().weapon, items().itemList[0]);
    EXPECT_EQ(eqp().acc[1], items().itemList[1]);
    EXPECT_EQ(items().GetShortcutItem(0), items().itemList[2]);
    // The sword's 14 and the ring's 3 make 17, doubled to 34, so the total comes out right only
    // when both are linked again.
    EXPECT_EQ(eqp().TOTAL_ATK_MAX, 2 * (14 + 3));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(panels->itemTotal, "3");
}

}  // namespace
}  // namespace delve::testing
