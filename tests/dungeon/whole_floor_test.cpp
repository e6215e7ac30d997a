#include <gtest/gtest.h>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "save/SaveMgrValues.hpp"

namespace delve::testing {
namespace {

class WholeFloor : public DungeonScene {};

// With the shipped content and nobody's help, the hero walks in, kills everything that
// stands on floor 1, collects what it leaves and goes through the exit; entering floor 2
// saves it.
TEST_F(WholeFloor, TheHeroClearsTheFirstFloorAndGoesDown) {
    StartShipped();
    GameMgr& game = *GameMgr::Inst();
    ASSERT_EQ(game.dataCommon.crntFloor, 1);
    const auto standing = static_cast<int>(enemies().size());
    int coins = 0;
    for (EnemyCtrl* e : enemies())
        coins += e->Coin;
    ASSERT_GT(standing, 0);
    const int exp = heroMgr().dataHero.heroExp;

    ASSERT_TRUE(stepUntil([&] { return game.dataCommon.crntFloor == 2; }, 30 * 120));
    EXPECT_TRUE(hero().isAlive);
    EXPECT_EQ(journal().deaths, 0);
    EXPECT_EQ(journal().enemiesDefeated, standing) << "everything on the floor fell";
    EXPECT_EQ(heroMgr().dataHero.heroCoin, coins) << "every coin was picked up";
    EXPECT_GT(heroMgr().dataHero.heroExp, exp);
    EXPECT_EQ(SaveMgr::Inst()->loadData("DATA_COMMON", DataCommon{}).crntFloor, 2);
    EXPECT_EQ(SaveMgr::Inst()->loadData("DATA_HERO", DataHero{}).heroCoin, coins);
    // The new floor is filled while the screen is black, and the fade lifts.
    EXPECT_FALSE(enemies().empty());
    EXPECT_TRUE(stepUntil([&] { return !battle().isFading(); }, 30));
}

}  // namespace
}  // namespace delve::testing
