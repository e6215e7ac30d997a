/*
 * Checks what defeated enemies leave behind: which item a chest holds, how often one appears, how
 * it opens and is reused, and who collects coins and stones. The loot tests share a helper that
 * defeats enemies one after another and returns the ids of their chests; the size of that list
 * measures the chance, its values the item group. Worn rings and held items carry over from one
 * table row to the next, so taking rings off and the order of rows matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "items/ItemMgr.hpp"

namespace delve::testing {
namespace {

class Drops : public DungeonScene {
  protected:
    void SetUp() override { StartQuiet(); }

    // The items of the chests that `kills` defeats of an enemy with drop value `drop` leave.
    std::vector<int> chestsFrom(int kills, float drop, int dropItem = 7) {
        std::vector<int> ids;
        for (int i = 0; i < kills; ++i) {
            EnemyCtrl& e = oneEnemy(1);
            // Drop value and item are set before the hit because the chest is decided at the
            // defeat. A hit of 1000 is far above the few hit points of a first-floor enemy, so one
            // call is enough.
            e.Drop = drop;
            e.dropItem = dropItem;
            e.TakeDmg(0, 1000, false);
            for (boxController* box : chests())
                ids.push_back(box->Id);
        }
        return ids;
    }
};

// Every drop row of the fixture holds items 1 to 15 in column order: potion1 1, food 3-5,
// wands 6-8, dmgbook 9, arrow 10, books 11-12, materials 13-15.
TEST_F(Drops, TheOnlyRingsPickTheGroupAndTheRateRingsTheChance) {
    struct Case {
        std::vector<AccType> rings;
        std::set<int> allowed;
    };
    // With several only-rings worn a single group wins: level-up beats food, potion and damage,
    // and food beats potion. In the last row the zero ring beats the doubling one, so no chest
    // comes.
    const std::vector<Case> cases = {
        {{}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {{AccType::dropPotionOnly}, {1}},
        {{AccType::dropFoodOnly, AccType::dropPotionOnly}, {3, 4, 5}},
        {{AccType::dropFoodOnly, AccType::dropPotionOnly, AccType::dropLvUpOnly},
         {11, 12, 13, 14, 15}},
        {{AccType::dropDmgItemOnly}, {6, 7, 8, 9, 10}},
        {{AccType::dropDmgItemOnly, AccType::dropLvUpOnly}, {11, 12, 13, 14, 15}},
        {{AccType::dropRateUp, AccType::dropRateZero}, {}},
    };
    for (const Case& c : cases) {
        takeOffRings();
        for (AccType r : c.rings)
            wear(r);
        // A drop value of 4 still passes the roll after halving.
        const std::vector<int> got = chestsFrom(60, 4.0f);
        const std::set<int> seen(got.begin(), got.end());
        EXPECT_EQ(got.size(), c.allowed.empty() ? 0u : 60u);
        for (int id : seen)
            EXPECT_TRUE(c.allowed.contains(id)) << id;
        // Random picks need not cover a whole group, so three different ids are enough: 14 allowed
        // ids ask for 3, the potion alone for 1, and the empty set for 0.
        EXPECT_GE(seen.size(), std::min<std::size_t>(c.allowed.size(), 3));
    }
}

TEST_F(Drops, ChanceIsHalvedByAnyOnlyRingAndDoubledByTheRateRing) {
    struct Case {
        std::vector<AccType> rings;
        double share;
    };
    // Two only-rings halve the chance once, giving 0.15 and not 0.075. One halving and one
    // doubling cancel out, which brings the last row back to 0.3.
    const std::vector<Case> cases = {
        {{}, 0.3},
        {{AccType::dropFoodOnly, AccType::dropPotionOnly}, 0.15},
        {{AccType::dropRateUp}, 0.6},
        {{AccType::dropRateUp, AccType::dropLvUpOnly}, 0.3},
    };
    for (const Case& c : cases) {
        takeOffRings();
        for (AccType r : c.rings)
            wear(r);
        const auto got = static_cast<double>(chestsFrom(600, 0.3f).size());
        // At a share of 0.6 the standard deviation over 600 kills is about 0.02, so 0.06 allows
        // three of them and still tells 0.15 from 0.3.
        EXPECT_NEAR(got / 600.0, c.share, 0.06) << c.rings.size() << " rings";
    }
}

TEST_F(Drops, FixedDropsIgnoreTheRingsAndTheRarestComesOnlyOnce) {
    struct Case {
        float drop;
        bool held;
        std::size_t chests;
    };
    // The rows without the item come first, since the loop adds item 7 but never removes it. A
    // drop value of 2 yields nothing once the item is held; a value of 1 ignores that.
    const std::vector<Case> cases = {
        {1.0f, false, 1}, {2.0f, false, 1}, {1.0f, true, 1}, {2.0f, true, 0}};
    wear(AccType::dropRateZero);
    for (const Case& c : cases) {
        ItemMgr& items = *ItemMgr::Inst();
        if (c.held && items.CheckItemExist(7) == 0) items.addItem(7, 1, -1);
        ASSERT_EQ(items.CheckItemExist(7) > 0, c.held);
        const std::vector<int> got = chestsFrom(1, c.drop);
        EXPECT_EQ(got.size(), c.chests) << "drop " << c.drop << " held " << c.held;
        for (int id : got)
            EXPECT_EQ(id, 7);
    }
}

TEST_F(Drops, AChestOpensOnceAndIsClosedAgainWhenReused) {
    ItemMgr& items = *ItemMgr::Inst();
    const float x = hero().transform().position().x + 1.0f;
    battle().spawnBox({x, 0.5f}, 7);
    battle().spawnBox({x, 0.5f}, -1);
    ASSERT_EQ(chests().size(), 1u) << "no chest for a negative id";
    boxController& chest = *chests().front();
    step(30);  // it falls to the ground
    hero().speed = 1.0f;
    ASSERT_TRUE(stepUntil([&] { return chest.isOpen(); }, 60));
    // The amount a chest gives is not fixed here, so the count after opening serves as the
    // baseline for the second pass.
    const int held = items.CheckItemExist(7);
    EXPECT_GT(held, 0);
    EXPECT_EQ(chest.sr->sprite().name, "chest_open");
    EXPECT_FLOAT_EQ(chest.transform().position().y, 2.5f);
    EXPECT_TRUE(chest.bc2d->isTrigger());
    // The hero passing through it again gets nothing more.
    hero().transform().setPosition(chest.transform().position() - engine::Vec3(0, 0.4f, 0));
    step(30);
    EXPECT_EQ(items.CheckItemExist(7), held);

    sweep();
    battle().spawnBox({x, 0.5f}, 8);
    ASSERT_EQ(chests().front(), &chest) << "the pool hands the same chest out again";
    // Opening changed the sprite and made the collider a trigger on this same object, so reuse has
    // to undo both. The body must be simulated again for the chest to fall.
    EXPECT_FALSE(chest.isOpen());
    EXPECT_EQ(chest.sr->sprite().name, "chest_closed");
    EXPECT_FALSE(chest.bc2d->isTrigger());
    EXPECT_TRUE(chest.rb2d->simulated());
}

TEST_F(Drops, PickupsAreForTheHeroAlone) {
    GameMgr& game = *GameMgr::Inst();
    HeroMgr& mgr = heroMgr();
    mgr.setCoin(0);
    const int stones = game.stoneNum;
    // Dropped onto an enemy and the ground, they stay where they land.
    EnemyCtrl& e = oneEnemy(1, 1.5f);
    e.AtkFrq = 0.0f;
    battle().spawnCoins({1.5f, 1.2f}, 3);
    battle().spawnStone({1.5f, 1.2f}, 1);
    step(60);
    EXPECT_EQ(active(*battle().coinPool), 3);
    EXPECT_EQ(active(*battle().stonePool), 1);
    // The hero clears the enemy and walks through them.
    e.Hp = 1;
    wear(AccType::manyCrystal);
    hero().speed = 1.0f;
    EXPECT_TRUE(stepUntil(
        [&] { return active(*battle().coinPool) + active(*battle().stonePool) == 0; }, 200));
    EXPECT_EQ(mgr.dataHero.heroCoin, 3 + 2) << "three on the ground and the enemy's two";
    EXPECT_EQ(game.stoneNum, stones + 2) << "the crystal ring doubles it";
}

}  // namespace
}  // namespace delve::testing
