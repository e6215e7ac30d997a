/*
 * Checks the running totals of coins, crystals and deaths in StatsMgr by driving the hero and game
 * managers of a real main scene. Both tests blank the statistics after the scene has started, so
 * that nothing from loading is counted.
 */
#include <gtest/gtest.h>

#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "hero/HeroMgr.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

using delve::GameMgr;
using delve::HeroMgr;
using delve::StatsMgr;

class StatsCounting : public delve::testing::MainSceneFixture {};

// Only what really changes hands counts: a gain stopped by the cap counts what got in, a
// refused payment counts nothing.
TEST_F(StatsCounting, CoinsAndCrystalsCountWhatReallyCameAndWent) {
    StartMain();
    StatsMgr& stats = *StatsMgr::Inst();
    HeroMgr& hero = *HeroMgr::Inst();
    GameMgr& game = *GameMgr::Inst();
    stats.data = {};

    hero.setCoin(GameMgr::MAXMoney - 10);
    // Ten below the cap, a gift of 100 lets in 10; setCoin itself adds nothing to the total.
    hero.giveCoin(100);
    EXPECT_EQ(stats.data.coinsEarned, 10);
    EXPECT_TRUE(hero.useCoin(500));
    // The hero is now 500 short of the cap, so this price cannot be paid.
    EXPECT_FALSE(hero.useCoin(GameMgr::MAXMoney));
    EXPECT_EQ(stats.data.coinsSpent, 500);

    const int before = game.stoneNum;
    game.addStone(7);
    EXPECT_EQ(stats.data.stonesEarned, game.stoneNum - before);
    EXPECT_TRUE(game.CnsmStone(3, true));
    EXPECT_FALSE(game.CnsmStone(game.stoneNum + 1, true));
    EXPECT_EQ(stats.data.stonesSpent, 3);
}

TEST_F(StatsCounting, TheMostCommonCauseIsTheFirstToReachTheTopCount) {
    StartMain();
    StatsMgr& stats = *StatsMgr::Inst();
    stats.data = {};
    EXPECT_EQ(stats.commonCause(), nullptr);
    // The two named causes tie at two deaths apiece, and the empty one still raises the total to
    // 5.
    for (const char* cause : {"enm2", "starving", "starving", "enm2", ""})
        stats.died(cause);
    EXPECT_EQ(stats.data.deaths, 5);
    ASSERT_NE(stats.commonCause(), nullptr);
    EXPECT_EQ(stats.commonCause()->cause, "enm2");
}

}  // namespace
