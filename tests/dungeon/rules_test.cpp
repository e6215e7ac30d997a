/*
 * Checks the dungeon's number rules as plain functions, without a scene: which table row a floor
 * uses, how strong its enemies are, how damage passes through defence, and what a defeated enemy
 * may drop. Most tests walk a table of inputs and expected results that concentrates on edges such
 * as zero, negative and overflowing values. The drop rules form a chain: DropChance adjusts the
 * odds for the rings worn, DropSelector turns a roll into a selector value, and DropFromRow uses
 * that value to choose a group of ids from a row.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dungeon/DungeonRules.hpp"
#include "engine/platform/Random.hpp"
#include "hero/HeroMgr.hpp"

namespace delve {
namespace {

TEST(FloorPlanTest, FloorsMapToRowsAndBossFloors) {
    struct Case {
        int floor;
        bool boss;
        int row;
    };
    // Ten floors share a row, (floor − 1) / 10, and the tenth is the boss: 11 to 20 use row 1.
    // Boss rows stop at 99, so floor 1010 gets 99 although the ordinary floor 1001 already uses
    // row 100.
    const std::vector<Case> cases = {
        {0, false, 0},    {1, false, 0},    {9, false, 0},      {10, true, 0},
        {11, false, 1},   {19, false, 1},   {20, true, 1},      {101, false, 10},
        {999, false, 99}, {1000, true, 99}, {1001, false, 100}, {1005, false, 100},
        {1010, true, 99}, {5000, true, 99}, {-3, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlanFloor(c.floor), (FloorPlan{c.boss, c.row})) << "floor " << c.floor;
    }
}

TEST(FloorPlanTest, CoefficientClimbsThroughAnArea) {
    // The value is 0.5 × ((floor − 1) mod 10) + 0.5, so floor 3 gives 0.5 × 2 + 0.5 = 1.5, and
    // floor 11 starts again at 0.5.
    EXPECT_FLOAT_EQ(FloorCoef(1), 0.5f);
    EXPECT_FLOAT_EQ(FloorCoef(3), 1.5f);
    EXPECT_FLOAT_EQ(FloorCoef(10), 5.0f);
    EXPECT_FLOAT_EQ(FloorCoef(11), 0.5f);
    EXPECT_FLOAT_EQ(FloorCoef(40), 5.0f);
    // The remainder keeps the dividend's sign, so floor 0 gives 0.5 × (−1) + 0.5.
    EXPECT_FLOAT_EQ(FloorCoef(0), 0.0f);
}

TEST(EnemyDamageTest, HitPointsRoundUpInSinglePrecision) {
    // 7 × 1.5 = 10.5 becomes 11. The last case would reach 10,000,000,000 and must stop at the
    // largest 32-bit int instead of overflowing.
    EXPECT_EQ(EnemyHpFor(7, FloorCoef(3)), 11);
    EXPECT_EQ(EnemyHpFor(7, 1.0f), 7);
    EXPECT_EQ(EnemyHpFor(3, 0.5f), 2);
    EXPECT_EQ(EnemyHpFor(2000000000, 5.0f), 2147483647);
}

TEST(EnemyDamageTest, NormalPartThroughDefence) {
    constexpr int cap = HeroMgr::MAXDmg;
    struct Case {
        int dmg;
        int def;
        int part;
    };
    // The part is damage squared over twice the defence, rounded up. Zero over zero must be caught
    // apart from the other zero defences, which give the cap.
    const std::vector<Case> cases = {
        {10, 3, 17},       // ⌈100 / 6⌉
        {1, 100, 1},       // ⌈0.005⌉
        {0, 5, 0},         // nothing in, nothing out
        {0, 0, 0},         // not a number counts as nothing
        {5, 0, cap},       // no defence
        {5, -1, cap},      // negative defence
        {100000, 1, cap},  // 5e9 is past the cap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyNormalPart(c.dmg, c.def, cap), c.part) << c.dmg << " vs " << c.def;
    }
}

TEST(EnemyDamageTest, MultiHitTakesATenthRoundingHalvesToEven) {
    // An exact half goes to the even neighbour: 15 gives 1.5 and then 2, while 25 gives 2.5 and
    // also 2.
    const std::vector<std::pair<int, int>> cases = {{5, 0},  {15, 2}, {25, 2}, {35, 4},
                                                    {14, 1}, {16, 2}, {0, 0},  {1000, 100}};
    for (auto [total, scaled] : cases)
        EXPECT_EQ(MultiHitScale(total), scaled) << total;
}

TEST(HeroDamageTest, NormalPartIsAtLeastOneAndAtMostTheCap) {
    constexpr int cap = HeroMgr::MAXDmg;
    struct Case {
        int dmg;
        int resist;
        int part;
    };
    // Here the part is 0.2 × damage squared / resistance, rounded up. The sign has to be looked at
    // before the lower limit applies, or a negative quotient would end up as 1.
    const std::vector<Case> cases = {
        {10, 4, 5},     // ⌈0.2 × 100 / 4⌉
        {10, 1000, 1},  // 0.02 rounds up to 1
        {0, 10, 1},     // a quotient of 0 still costs 1
        {0, 0, 1},      // not a number counts as 1
        {3, 0, cap},    // infinite
        {3, -2, cap},   // negative resistance counts as the cap, not as 1
        {100000, 1, cap},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroNormalPart(c.dmg, c.resist, cap), c.part) << c.dmg << " vs " << c.resist;
    }
}

TEST(DropRulesTest, ChanceAfterRings) {
    struct Case {
        DropAbilities acc;
        float chance;
    };
    DropAbilities food;
    food.foodOnly = true;
    DropAbilities twoOnly;
    twoOnly.foodOnly = twoOnly.potionOnly = true;
    DropAbilities up;
    up.rateUp = true;
    DropAbilities upAndOnly = up;
    upAndOnly.lvUpOnly = true;
    DropAbilities zero = upAndOnly;
    zero.rateZero = true;
    // Rings that restrict the drop halve the chance once, however many are worn, and rateUp
    // doubles it, so the two cancel out. The zero case also carries both of those, which shows
    // that rateZero overrides them.
    const std::vector<Case> cases = {{{}, 0.3f}, {food, 0.15f},     {twoOnly, 0.15f},
                                     {up, 0.6f}, {upAndOnly, 0.3f}, {zero, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DropChance(0.3f, c.acc), c.chance);
}

TEST(DropRulesTest, OnlyRingsFixTheGroup) {
    engine::Random random(3);
    DropAbilities none;
    EXPECT_FLOAT_EQ(DropSelector(0.42f, none, random), 0.42f);

    DropAbilities foodPotion;
    foodPotion.foodOnly = foodPotion.potionOnly = true;
    EXPECT_FLOAT_EQ(DropSelector(0.1f, foodPotion, random), 0.75f);

    DropAbilities withLvUp = foodPotion;
    // Adds lvUpOnly and dmgItemOnly on top of food and potion; the fixed 0.07 shows that lvUpOnly
    // wins over all of them.
    withLvUp.lvUpOnly = true;
    withLvUp.dmgItemOnly = true;
    EXPECT_FLOAT_EQ(DropSelector(0.9f, withLvUp, random), 0.07f);

    DropAbilities dmg = foodPotion;
    dmg.dmgItemOnly = true;
    // dmgItemOnly outranks food and potion but draws a fresh value in a range instead of a fixed
    // one, so many draws are checked against both ends.
    for (int i = 0; i < 200; ++i) {
        const float r = DropSelector(0.99f, dmg, random);
        EXPECT_GE(r, 0.071f);
        EXPECT_LE(r, 0.5f);
    }
}

TEST(DropRulesTest, SelectorPicksTheRowsGroups) {
    dropItemDatabase::Param row;
    // Every column gets its own id, so the ids drawn reveal which group was chosen.
    row.book1 = 1;
    row.book2 = 2;
    row.mat1 = 3;
    row.mat2 = 4;
    row.mat3 = 5;
    row.arrow = 6;
    row.dmgbook = 7;
    row.wand1 = 8;
    row.wand2 = 9;
    row.wand3 = 10;
    row.food1 = 11;
    row.food2 = 12;
    row.food3 = 13;
    row.potion1 = 14;
    row.potion2 = 15;
    struct Case {
        float r;
        std::set<int> ids;
    };
    // Upper edges belong to the lower group: 0.07 still picks books and materials, and 0.75 still
    // picks food, while 0.76 has moved on.
    const std::vector<Case> cases = {
        {0.0f, {1, 2, 3, 4, 5}},
        {0.07f, {1, 2, 3, 4, 5}},
        {0.08f, {6}},
        {0.16f, {6}},
        {0.2f, {7}},
        {0.25f, {7}},
        {0.3f, {8, 9, 10}},
        {0.5f, {8, 9, 10}},
        {0.75f, {11, 12, 13}},
        {0.76f, {14}},
        {1.0f, {14}},
    };
    engine::Random random(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        // Repeated draws let every member of a group turn up, and the fixed seed keeps the run
        // repeatable. Comparing whole sets catches a missing id as well as a stray one.
        for (int i = 0; i < 300; ++i)
            seen.insert(DropFromRow(row, c.r, random));
        EXPECT_EQ(seen, c.ids) << "r = " << c.r;
    }
}

}  // namespace
}  // namespace delve
