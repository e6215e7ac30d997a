/*
 * Starts the main scene with no save, with a SaveStore, or with legacy files, and checks the state
 * that GameMgr and HeroMgr take from them. Saves are prepared before StartMain(), since that is
 * where loading happens. The later tests begin from a fresh start and exercise the rules of the
 * running game: limits on floors and crystals, the store level, and payment for time away.
 */
#include <gtest/gtest.h>

#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/ui/Graphic.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/SaveStore.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

using delve::GameMgr;

class GameMgrTest : public delve::testing::MainSceneFixture {
  protected:
    GameMgr& game() { return *GameMgr::Inst(); }
    delve::HeroMgr& hero() { return *delve::HeroMgr::Inst(); }
    std::vector<std::string> messages() {
        return scene().FindObjectOfType<delve::RunJournal>()->messages;
    }
    delve::LegacySaveFiles legacy() {
        // Uses the default key, so the game can read what a test writes here and the test can read
        // what the game saves.
        return {dataDir(), delve::LegacyCipher::create(delve::LegacyCipher::defaultKey).value()};
    }
    // Takes the lines of a store that a test opens itself, keeping them out of the engine's log,
    // which the tests inspect.
    engine::Log log;
};

TEST_F(GameMgrTest, FreshInstallStartsWithTenCrystalsOnTheRestartFloor) {
    StartMain();
    EXPECT_EQ(game().stoneNum, GameMgr::INIT_STONE_NUM);
    EXPECT_EQ(game().getFloor(), 1);
    EXPECT_EQ(hero().dataHero.heroLv, 1);
    EXPECT_TRUE(game().dataCommon.bgmFlg);
    // No save yet is the normal first start, not a failure worth an "exception".
    EXPECT_TRUE(engine().log().contains("[GameMgr] No Other Data."));
    for (const auto& line : engine().log().lines())
        EXPECT_EQ(line.text.find("exception"), std::string::npos) << line.text;
}

TEST_F(GameMgrTest, SaveStoreWinsOverLegacyFiles) {
    delve::SaveStore store(dataDir(), log);
    // Both kinds of save are present with different numbers, 77 against 5 crystals and floor 23
    // against 9, so the results show which one was used.
    ASSERT_TRUE(store.saveData("ITEM_LIST", std::vector<int>{}).ok());
    ASSERT_TRUE(store.saveData("DATA_STONE", 77).ok());
    ASSERT_TRUE(store.saveData("DATA_COMMON", delve::DataCommon{23, 40, true, true}).ok());
    delve::otherSaveData other;
    other.heroStone = 5;
    other.currentFloor = 9;
    ASSERT_TRUE(legacy().saveOtherData(other).ok());
    StartMain();
    EXPECT_EQ(game().stoneNum, 77);
    EXPECT_EQ(game().getFloor(), 23);
    EXPECT_EQ(game().dataCommon.bestFloor, 40);
}

TEST_F(GameMgrTest, LegacyFilesLoadEachOnTheirOwn) {
    delve::otherSaveData other;
    other.heroStone = 5;
    other.currentFloor = 9;
    other.bestFloor = 12;
    other.heroCoin = 300;
    other.restartFloor = 0;
    ASSERT_TRUE(legacy().saveOtherData(other).ok());
    // Only the other-data file was written. The missing item file is logged and does not stop the
    // rest from loading.
    StartMain();
    EXPECT_TRUE(engine().log().contains("[GameMgr] No Item Data."));
    EXPECT_EQ(game().stoneNum, 5);
    EXPECT_EQ(game().getFloor(), 9);
    EXPECT_EQ(game().dataCommon.bestFloor, 12);
    EXPECT_EQ(hero().dataHero.heroCoin, 300);
    EXPECT_EQ(hero().dataHero.restartFloor, 1) << "a restart floor below 2 reads as 1";
}

TEST_F(GameMgrTest, LegacySaveClampsTheFloorAndNextStartReadsTheStore) {
    config.legacySave = true;
    StartMain();
    // Floor 1200 is past both limits of the legacy file: the current floor is stored as 999 and
    // the best floor as 1001.
    game().setFloor(1200);
    game().saveData();
    const auto other = legacy().loadOtherData();
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.value().currentFloor, 999);
    EXPECT_EQ(other.value().bestFloor, 1001);
    // With legacy saving on, the item list does not go to the store as well.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "savedata" / "ITEM_LIST.kvs"));
}

TEST_F(GameMgrTest, BestFloorBeyondAThousandShowsTheDeepestText) {
    StartMain();
    game().setFloor(1005);
    // The best floor stops at 1001, which is shown as a fixed text, while the current floor keeps
    // its real number.
    EXPECT_EQ(game().dataCommon.bestFloor, 1001);
    EXPECT_EQ(game().bestFloorText->text, "Best: the endless deep");
    EXPECT_EQ(game().floorText->text, "Floor B<size=120%>1005</size>");
}

TEST_F(GameMgrTest, StoreLevelFollowsTheFloorInHundreds) {
    StartMain();
    // The values fit (floor - 1) / 100 + 1 in whole numbers, capped at 10: floor 100 gives 0 + 1,
    // floor 101 gives 1 + 1, and floor 2000 would give 20 without the cap.
    for (const auto& [floor, level] :
         {std::pair{1, 1}, {100, 1}, {101, 2}, {901, 10}, {1000, 10}, {2000, 10}}) {
        game().setFloorNum(floor);
        EXPECT_EQ(game().getStoreLv(), level) << "floor " << floor;
    }
}

TEST_F(GameMgrTest, CrystalsSaturateAndSpendingTooManyChangesNothing) {
    StartMain();
    // Taking away more than the starting crystals stops at 0 instead of going negative, so the
    // next line fills up from exactly zero.
    game().addStone(-50);
    EXPECT_EQ(game().stoneNum, 0);
    game().addStone(GameMgr::MAXStone);
    game().addStone(5);
    EXPECT_EQ(game().stoneNum, GameMgr::MAXStone);
    // Spending the exact balance is allowed. The next call asks for one crystal with none left, is
    // refused and leaves the count at 0.
    EXPECT_TRUE(game().CnsmStone(GameMgr::MAXStone, false));
    EXPECT_FALSE(game().CnsmStone(1, false));
    EXPECT_EQ(game().stoneNum, 0);
    EXPECT_EQ(game().stoneText->text, "0");
}

TEST_F(GameMgrTest, TimeAwayIsPaidAtLoadAndAfterASuspension) {
    StartMain();
    // The reward grows with the best floor, so it is set here to get known amounts: 3600 seconds
    // at 500 pay 1800 coins and one crystal.
    game().dataCommon.bestFloor = 500;
    game().saveData();
    clock().advance(std::chrono::seconds(3600));
    engine().scenes().LoadScene("main");
    step(2);
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find(" <sprite=12>1800 <sprite=13>1"), std::string::npos)
        << messages().back();
    // Read after the load has paid its reward, so the difference below is the second payment
    // alone.
    const int coins = hero().dataHero.heroCoin;
    // Just over the 120 seconds that pay nothing. The scene keeps running this time, and 121 * 500
    // / 1000 is 60.5, paid as 60 coins.
    clock().advance(std::chrono::seconds(121));
    step(31);
    EXPECT_EQ(hero().dataHero.heroCoin, coins + 60);
}

}  // namespace
