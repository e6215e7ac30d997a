/*
 * Puts items on and takes them off, then checks that everything mirroring the worn set follows:
 * the items' EquipFlg and MenuType, the attack and defence totals, the panel calls, the messages
 * and the swing effect. Items are made by give, go on through items() and come off through eqp().
 * clearRecords drops the messages and panel calls of the preparation, so that later checks see the
 * step under test alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "items/ItemWorld.hpp"

namespace delve::testing {
namespace {

using Equipment = ItemWorld;

struct TotalsCase {
    const char* what;
    int weapon;  // 0 for none
    int weaponLv;
    int ring;  // 0 for none
    int atkMin;
    int atkMax;
};

// The coefficient multiplies the summed attack, not the weapon's share alone: the ring's 3 counts
// as 3 bare-handed and as 6 beside a sword.
TEST_F(Equipment, AttackTotalsWithTheWeaponKindCoefficient) {
    const TotalsCase cases[] = {
        {"sword at level 2", fx::Sword, 2, 0, 24, 32},
        {"jsword: 17.04 and 22.72 round to 17 and 23", fx::JSword, 2, 0, 17, 23},
        {"a level-0 ring with attack 3 and a sword adds 6", fx::Sword, 0, fx::AtkRing, 26, 34},
        {"the ring alone, bare-handed", 0, 0, fx::AtkRing, 3, 3},
        {"a saved level past every bound saturates", fx::Sword, INT_MAX, fx::AtkRing, INT_MAX,
         INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        items().discardAllItem();
        // The braces copy both handles, so the loop keeps hold of its items while RemoveEquipment
        // changes the slots. An empty slot holds an item whose IsSet is false, hence the question
        // to the item.
        for (const ItemPtr& worn : {eqp().weapon, eqp().acc[0]}) {
            if (worn->IsSet()) eqp().RemoveEquipment(worn);
        }
        if (c.weapon != 0) items().EquipItem(give(c.weapon, 1, c.weaponLv), false);
        if (c.ring != 0) items().EquipAcc(give(c.ring, 1, 0), 0, false);
        EXPECT_EQ(eqp().TOTAL_ATK_MIN, c.atkMin);
        EXPECT_EQ(eqp().TOTAL_ATK_MAX, c.atkMax);
    }
}

TEST_F(Equipment, WearingAndTakingOffKeepFlagsPanelAndSwingInStep) {
    ItemPtr sword = give(fx::Sword, 1, 1);
    items().EquipItem(sword, true);
    EXPECT_EQ(sword->EquipFlg, 1);
    EXPECT_EQ(sword->MenuType, 3);
    EXPECT_EQ(body().swordFxType, SwordFxType::sword);
    ItemPtr shield = give(fx::Shield, 1, 0);
    ItemPtr shield2 = give(fx::Shield2, 1, 0);
    items().EquipItem(shield, true);
    clearRecords();
    items().EquipItem(shield2, true);
    // A swap announces the new shield only; the displaced one loses its flag without a message.
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_EquipItem Shield2"});
    EXPECT_EQ(shield->EquipFlg, 0);
    EXPECT_EQ(shield->MenuType, 2);
    EXPECT_EQ(eqp().TOTAL_DEF_MIN, 6);
    EXPECT_EQ(eqp().TOTAL_DEF_MAX, 8);
    EXPECT_NE(std::ranges::find(panels->calls, "SetEquip 1"), panels->calls.end());

    ItemPtr ring = give(fx::AtkRing, 1, 0);
    items().EquipAcc(ring, 1, false);
    clearRecords();
    eqp().RemoveEquipment(sword);
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_RemoveItem Sword"});
    EXPECT_EQ(body().swordFxType, SwordFxType::none);
    EXPECT_EQ(eqp().TOTAL_ATK_MIN, 3) << "the ring's attack alone, at coefficient 1";
    EXPECT_EQ(panels->calls.front(), "RemoveEquip 0");
    EXPECT_FALSE(eqp().weapon->IsSet());

    clearRecords();
    eqp().RemoveEquipment(sword);
    EXPECT_TRUE(messages().empty()) << "an unworn item is left alone";
}

TEST_F(Equipment, ARingMovedToAnotherSlotIsCountedOnce) {
    ItemPtr ring = give(fx::AtkRing, 1, 0);
    items().EquipAcc(ring, 0, false);
    items().EquipAcc(ring, 2, false);
    EXPECT_FALSE(eqp().acc[0]->IsSet());
    EXPECT_EQ(eqp().acc[2], ring);
    // Ring slots start at 3 in EquipFlg: slot 2 gives 5 here, and slot 1 gives 4 in the next test.
    EXPECT_EQ(ring->EquipFlg, 5);
    // If the first slot still counted, the ring's 3 would be added twice and make 6.
    EXPECT_EQ(eqp().TOTAL_ATK_MAX, 3);
}

// The panels and debug commands hand over the slot's own handle; the slot changes under it.
TEST_F(Equipment, SlotHandlesPassedBackInActOnTheItemTheyHeld) {
    ItemPtr sword = give(fx::Sword, 1, 1);
    ItemPtr ring = give(fx::AtkRing, 1, 0);
    items().EquipItem(sword, false);
    items().EquipAcc(ring, 0, false);
    clearRecords();

    eqp().RemoveEquipment(eqp().weapon);
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_RemoveItem Sword"});
    // This separate handle still reaches the removed sword after the slot has gone over to the
    // empty item.
    EXPECT_EQ(sword->EquipFlg, 0);
    EXPECT_EQ(sword->MenuType, 2);
    EXPECT_FALSE(eqp().weapon->IsSet());
    EXPECT_EQ(eqp().weapon->MenuType, 0) << "the empty item is never marked";

    // The argument is the very slot this move empties. Reading it again after clearing would put
    // the empty item into slot 1 instead of the ring.
    eqp().SetAcc(eqp().acc[0], 1, false);
    EXPECT_EQ(eqp().acc[1].get(), ring.get());
    EXPECT_FALSE(eqp().acc[0]->IsSet());
    EXPECT_EQ(ring->EquipFlg, 4);
    EXPECT_EQ(eqp().TOTAL_ATK_MAX, 3);
}

struct ForgeCase {
    const char* what;
    int id;
    int lv;
    int num;
    bool forged;
    int lvAfter;
    std::string message;
};

// Levels are cut at the weapon's limit: 4 plus 3 stops at 5 and still counts as forged. A weapon
// already at its limit keeps its level and returns false. Each call gives exactly one message.
TEST_F(Equipment, ForgingByBook) {
    const ForgeCase cases[] = {
        {"past the limit", fx::Sword, 4, 3, true, 5, "UI_ReachedLimit Sword +5"},
        {"one level", fx::Sword, 3, 1, true, 4, "UI_ItemForged Sword +4"},
        {"onto the limit", fx::Sword, 4, 1, true, 5, "UI_ReachedLimit Sword +5"},
        {"already at the limit", fx::Sword, 5, 1, false, 5, "UI_ItemIsLimitAlready"},
        {"a weapon that never grows", fx::OldBlade, 0, 1, false, 0, "UI_ItemIsLimitAlready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemPtr weapon = give(c.id, 1, c.lv);
        items().EquipItem(weapon, false);
        clearRecords();
        EXPECT_EQ(eqp().ForgeWeaponWithBook(c.num), c.forged);
        EXPECT_EQ(weapon->Lv, c.lvAfter);
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        items().discardItem(weapon, false);
    }
    clearRecords();
    // With no shield worn the refusal has its own message, different from the one for a weapon at
    // its limit.
    EXPECT_FALSE(eqp().ForgeShieldWithBook(1));
    EXPECT_EQ(messages(), std::vector<std::string>{"UI_NothingHappened"});
}

}  // namespace
}  // namespace delve::testing
