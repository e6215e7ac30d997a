/*
 * Checks the rules of a single Item with no game world around it. Tables of inputs and expected
 * results drive the bounded changes to Num and Lv and the weapon coefficient, while one hand-built
 * record feeds the tests of setItem, Copy and Clone. The last test covers the order of sort keys.
 * Each test builds its own items, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/data/Records.hpp"
#include "items/Item.hpp"
#include "items/ItemSort.hpp"
#include "lang/LangType.hpp"

namespace delve {
namespace {

struct NumCase {
    int start;
    int add;
    int expected;
};

TEST(ItemModel, AddNumStaysWithinStackBounds) {
    // The result is held within 0 and 999, so 3 - 5 ends at 0. Adding INT32_MAX to 999 does not
    // fit an int, so the bound has to be applied without first forming that sum in an int.
    const NumCase cases[] = {
        {3, -5, 0},    {10, 2000, 999}, {995, 10, 999},
        {0, 999, 999}, {5, 0, 5},       {999, INT32_MAX, 999},
    };
    for (const auto& c : cases) {
        Item item;
        item.Num = c.start;
        item.addNum(c.add);
        EXPECT_EQ(item.Num, c.expected) << c.start << " + " << c.add;
    }
}

struct LvCase {
    int lv;
    int lmt;
    int add;
    int expectedLv;
    bool expectedPast;
};

TEST(ItemModel, AddLvCapsAtLimitAndReportsPassingIt) {
    // The return value depends on the sum before it is cut: 4 + 2 = 6 is over the limit of 5, so 5
    // is stored and true returned, while 4 + 1 reaches the limit and returns false.
    const LvCase cases[] = {
        {4, 5, 2, 5, true},     // past the limit
        {4, 5, 1, 5, false},    // exactly at the limit is not past it
        {0, 0, 1, 0, true},     // an item that can never be levelled
        {3, 10, -5, -2, false}  // no lower bound
    };
    for (const auto& c : cases) {
        Item item;
        item.Lv = c.lv;
        item.Lmt = c.lmt;
        EXPECT_EQ(item.addLv(c.add), c.expectedPast) << c.lv << " + " << c.add;
        EXPECT_EQ(item.Lv, c.expectedLv);
    }
}

// A base of 0 stays 0 whatever the level, so a sword gains no defence from levelling; other bases
// get the level added, as in 12 + 3 = 15.
TEST(ItemModel, EffectiveValuesAddTheLevelOnlyToNonZeroBases) {
    Item item;
    item.AtkLow = 0;
    item.AtkHigh = 12;
    item.DefLow = 4;
    item.DefHigh = 0;
    item.Lv = 3;
    EXPECT_EQ(item.GetAtkMin(), 0);
    EXPECT_EQ(item.GetAtkMax(), 15);
    EXPECT_EQ(item.GetDefMin(), 7);
    EXPECT_EQ(item.GetDefMax(), 0);
    // 12 + INT_MAX would overflow, so the sum has to stop at INT_MAX instead of wrapping to a
    // negative attack.
    item.Lv = INT_MAX;
    EXPECT_EQ(item.GetAtkMax(), INT_MAX) << "a loaded level saturates";
    EXPECT_EQ(item.GetAtkMin(), 0);
}

TEST(ItemModel, WeaponCoefficientMatchesKindNamesExactly) {
    // Matching is by the whole string and its case: "Sword" and "sword " with a trailing space
    // both get the neutral 1.0 that unknown kinds get.
    const std::pair<const char*, float> cases[] = {
        {"wsword", 1.0f}, {"sword", 2.0f}, {"jsword", 1.42f}, {"Sword", 1.0f},
        {"SWORD", 1.0f},  {"", 1.0f},      {"sword ", 1.0f},  {"wand_fire", 1.0f},
    };
    for (const auto& [fx, coef] : cases) {
        Item item;
        item.Fx1 = fx;
        EXPECT_FLOAT_EQ(item.GetWeaponTypeCoef(), coef) << '"' << fx << '"';
    }
}

TEST(ItemModel, NameWithLevelFromLevelOne) {
    Item item;
    item.Name = "Sword";
    EXPECT_EQ(item.GetNameWithLv(), "Sword");
    item.Lv = 1;
    EXPECT_EQ(item.GetNameWithLv(), "Sword +1");
    item.Lv = 12;
    EXPECT_EQ(item.GetNameWithLv(), "Sword +12");
}

TEST(ItemModel, EmptyItemAndFlags) {
    Item empty;
    EXPECT_FALSE(empty.IsSet());
    // An empty item already reads as a potion, so Type cannot tell whether an item is filled;
    // IsSet does that.
    EXPECT_EQ(empty.Type, ItemType::potion);
    Item worn;
    worn.Id = 7;
    worn.EquipFlg = 4;
    EXPECT_TRUE(worn.IsSet());
    EXPECT_TRUE(worn.IsEquiped());
    EXPECT_FALSE(worn.IsShortcut());
}

// The five names and descriptions all differ, so a test can tell which language index setItem
// used.
ItemDBData swordRecord() {
    ItemDBData r;
    r.key = "item57";
    r.index = 57;
    r.type = "weapon";
    r.name = {"剣", "Sword", "剑", "劍", "검"};
    r.des = {"d-ja", "d-en", "d-zhcn", "d-zhtw", "d-ko"};
    r.sort = "c057";
    r.img = "sword_3";
    r.fx1 = "sword";
    r.lv = 1;
    r.num = 1;
    r.lvuplmt = 10;
    r.evoto = 58;
    r.atkl = 10;
    r.atkh = 14;
    r.atkf = 0.5f;
    r.menu = 2;
    return r;
}

TEST(ItemModel, SetItemOverwritesEveryFieldIncludingWornAndShortcutState) {
    // The item is given values the record does not have, so a field that setItem skipped would
    // keep its old value and fail below.
    Item item;
    item.EquipFlg = 1;
    item.ShortcutFlg = 3;
    item.Num = 40;
    item.Lv = 9;
    item.MenuType = 3;
    item.setItem(swordRecord(), static_cast<int>(LangType::ko));
    EXPECT_EQ(item.Id, 57);
    EXPECT_EQ(item.Name, "검");
    EXPECT_EQ(item.Des, "d-ko");
    EXPECT_EQ(item.Type, ItemType::weapon);
    EXPECT_EQ(item.EquipFlg, 0);
    EXPECT_EQ(item.ShortcutFlg, 0);
    EXPECT_EQ(item.Num, 1);
    EXPECT_EQ(item.Lv, 1);
    EXPECT_EQ(item.MenuType, 2);
    EXPECT_EQ(item.Lmt, 10);
    EXPECT_EQ(item.Evo, 58);
    EXPECT_FLOAT_EQ(item.AtkFrq, 0.5f);
}

TEST(ItemModel, CopyTakesOnlyIdLevelAndFlags) {
    Item base;
    base.setItem(swordRecord(), static_cast<int>(LangType::en));
    Item other;
    other.Id = 99;
    other.Lv = 4;
    other.EquipFlg = 1;
    other.ShortcutFlg = 2;
    other.Name = "Other";
    other.AtkLow = 1;
    other.Type = ItemType::shield;
    // After this the item carries Id 99 with the name, type and attack of record 57: Copy moves
    // identity, level and flags but leaves the rest of the target alone.
    base.Copy(other);
    EXPECT_EQ(base.Id, 99);
    EXPECT_EQ(base.Lv, 4);
    EXPECT_EQ(base.EquipFlg, 1);
    EXPECT_EQ(base.ShortcutFlg, 2);
    EXPECT_EQ(base.Name, "Sword");
    EXPECT_EQ(base.AtkLow, 10);
    EXPECT_EQ(base.Type, ItemType::weapon);
}

TEST(ItemModel, CloneIsAnIndependentCopy) {
    Item base;
    base.setItem(swordRecord(), static_cast<int>(LangType::en));
    ItemPtr copy = base.Clone();
    copy->Lv = 7;
    EXPECT_EQ(copy->Name, "Sword");
    EXPECT_EQ(base.Lv, 1);
}

// Case is ignored at first and only breaks ties, with lower case in front; a key that is the start
// of another sorts before it, as "a1" does before "a10".
TEST(ItemSortKeys, CaseFoldsFirstThenLowerBeforeUpper) {
    EXPECT_LT(CompareSortKeys("a100", "b000"), 0);
    EXPECT_LT(CompareSortKeys("a100", "a101"), 0);
    EXPECT_LT(CompareSortKeys("a1", "a10"), 0);
    EXPECT_LT(CompareSortKeys("b", "C"), 0);  // not byte order, where 'C' < 'b'
    EXPECT_LT(CompareSortKeys("a", "A"), 0);
    EXPECT_EQ(CompareSortKeys("k200", "k200"), 0);
}

}  // namespace
}  // namespace delve
