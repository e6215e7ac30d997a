#include <gtest/gtest.h>

#include "DungeonScene.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "save/SaveMgr.hpp"

namespace delve::testing {
namespace {

class WholeFloor : public DungeonScene {};

// With the shipped content, the hero walks in, kills what stands on floor 1, collects
// coins and leaves through the exit; entering floor 2 saves it.
TEST_F(WholeFloor, HeroClearsTheFirstFloorAndGoesDown) {
    Start(DELVE_SOURCE_DATA_DIR);
    GameMgr& game = *GameMgr::Inst();
    ASSERT_EQ(game.dataCommon.crntFloor, 1);
    for (int frame = 0; frame < 30 * 240 && game.dataCommon.crntFloor == 1; ++frame)
        step();
    EXPECT_EQ(game.dataCommon.crntFloor, 2);
    EXPECT_GT(journal().enemiesDefeated, 0);
    EXPECT_GT(heroMgr().dataHero.heroCoin, 0);
    EXPECT_EQ(SaveMgr::Inst()->loadData("DATA_COMMON", DataCommon{}).crntFloor, 2);
}

}  // namespace
}  // namespace delve::testing
