/*
 * Plays a short game in the main scene, saves it, damages or removes files on disk, loads the
 * scene again and checks three things: what the managers now hold, what the player is told and
 * what the log warns of. GameMgrSaveTest supplies these steps and LegacyProtection adds files in
 * the older format, which must be written before StartMain(). The number of saves matters: after
 * one there is no backup yet, after two or more a lost file can be restored from one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "save/LegacySaveFiles.hpp"
#include "save/SaveMgr.hpp"
#include "save/SaveStore.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

using delve::GameMgr;

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// caller goes on to restart().
void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game played to floor 50 with a strong hero and a full bag, saved, then started again.
class GameMgrSaveTest : public delve::testing::MainSceneFixture {
  protected:
    // The managers are looked up through Inst() on each call, so a test can go on using game(),
    // hero() and items() after restart(). They are dereferenced unchecked and need a loaded main
    // scene.
    GameMgr& game() { return *GameMgr::Inst(); }
    delve::HeroMgr& hero() { return *delve::HeroMgr::Inst(); }
    delve::ItemMgr& items() { return *delve::ItemMgr::Inst(); }
    // For example, "ITEM_LIST" gives savedata/ITEM_LIST.kvs under the data directory.
    std::filesystem::path saveFile(const char* key) {
        return dataDir() / "savedata" / (std::string(key) + ".kvs");
    }
    std::vector<std::string> messages() {
        return scene().FindObjectOfType<delve::RunJournal>()->messages;
    }
    // A part of one message is enough, so tests can leave out dates and paths that vary.
    bool told(const std::string& part) {
        const auto all = messages();
        return std::ranges::any_of(
            all, [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
    // Only lines at warning level count; the same text logged at another level does not.
    bool warned(const std::string& part) {
        return std::ranges::any_of(engine().log().lines(), [&](const engine::Log::Line& l) {
            return l.level == engine::Log::Level::warning && l.text.find(part) != std::string::npos;
        });
    }
    // expectPlayedGame() and several tests repeat these numbers, so change them together. Item 3
    // comes as a stack of 12 and item 101 as a single piece at level 7; item 101 is added last and
    // so ends the list.
    void playAndSave(int saves) {
        StartMain();
        game().setFloor(50);
        hero().dataHero.heroCoin = 4321;
        hero().dataHero.restartFloor = 41;
        items().addItem(3, 12, -1);
        items().addItem(101, 1, 7);
        game().addStone(90);
        for (int i = 0; i < saves; ++i)
            game().saveData();
    }
    // Stands for quitting and starting again, though the engine and its log carry on. Nothing is
    // saved here, so whatever was not saved before is lost.
    void restart() {
        engine().scenes().LoadScene("main");
        step(2);
    }
    void expectPlayedGame() {
        EXPECT_EQ(game().getFloor(), 50);
        EXPECT_EQ(game().dataCommon.bestFloor, 50);
        EXPECT_EQ(hero().dataHero.heroCoin, 4321);
        EXPECT_EQ(hero().dataHero.restartFloor, 41);
        EXPECT_EQ(game().stoneNum, GameMgr::INIT_STONE_NUM + 90);
        EXPECT_EQ(items().CheckItemExist(3), 12);
        // Counts entries, not pieces: the 12 of item 3 are one entry and item 101 the other.
        EXPECT_EQ(items().ITEM_COUNT(), 2);
    }
};

TEST_F(GameMgrSaveTest, ItemsSavedInOneLanguageReadInTheLanguageSpokenNow) {
    config.forcedLang = "ja";
    playAndSave(1);
    ASSERT_EQ(items().itemList.back()->Id, 101);
    const std::string jaName = items().itemList.back()->Name;
    config.forcedLang = "en";
    // The scenes are registered again so that the next load works with the changed language.
    delve::RegisterScenes(engine().scenes(), config);
    restart();
    const auto sword =
        std::ranges::find_if(items().itemList, [](const auto& e) { return e->Id == 101; });
    ASSERT_NE(sword, items().itemList.end());
    // The expected text is taken from the data set in English rather than written out here, so
    // rewording the item does not break the test.
    delve::Item record;
    record.setItem(*delve::DataSetMgr::Inst()->GetItem("item101"),
                   static_cast<int>(delve::LangType::en));
    // Without this check, an item with the same name in both languages would let the test pass
    // with nothing translated.
    EXPECT_NE((*sword)->Name, jaName);
    EXPECT_EQ((*sword)->Name, record.Name);
    EXPECT_EQ((*sword)->Des, record.Des);
    EXPECT_EQ((*sword)->Lv, 7) << "everything else is as saved";
}

TEST_F(GameMgrSaveTest, AMissingItemListComesBackFromTheBackupWithTheHeroIntact) {
    // Two saves, so that a backup exists to restore from.
    playAndSave(2);
    std::filesystem::remove(saveFile("ITEM_LIST"));
    // Ten minutes away are enough to earn an idle reward, which the messages below depend on.
    clock().advance(std::chrono::minutes(10));
    restart();
    EXPECT_EQ(game().getFloor(), 50);
    EXPECT_EQ(hero().dataHero.restartFloor, 41);
    EXPECT_EQ(items().ITEM_COUNT(), 2);
    EXPECT_TRUE(told("Your save was damaged, so the save from "));
    EXPECT_TRUE(warned("ITEM_LIST is missing"));
    // The idle reward waits until the notice has gone.
    EXPECT_FALSE(told("Welcome back"));
    // After 180 steps the damage notice has gone and the held-back greeting may appear.
    step(6 * 30);
    EXPECT_TRUE(told("Welcome back"));

    // The restored game saves whole again, and the next start is quiet.
    game().saveData();
    restart();
    EXPECT_EQ(game().getFloor(), 50);
    EXPECT_EQ(items().ITEM_COUNT(), 2);
    EXPECT_FALSE(told("Your save was damaged"));
}

struct CommonDamage {
    const char* name;
    int saves;     // 1: no backup exists yet
    bool deleted;  // deleted rather than garbled
    int floor;     // floor after the restart
    int bestFloor;
};

class DamagedCommon : public GameMgrSaveTest, public ::testing::WithParamInterface<CommonDamage> {};

TEST_P(DamagedCommon, FloorsComeFromTheBackupOrStartOnFloorOne) {
    const CommonDamage& c = GetParam();
    playAndSave(c.saves);
    // The two kinds of damage differ in what is left behind: deletion leaves nothing, while
    // garbling leaves a file whose JSON breaks off inside a field name.
    if (c.deleted)
        std::filesystem::remove(saveFile("DATA_COMMON"));
    else
        writeBytes(saveFile("DATA_COMMON"), "{\"DATA_COMMON\":{\"crntFl");
    restart();
    EXPECT_EQ(game().getFloor(), c.floor);
    EXPECT_EQ(game().dataCommon.bestFloor, c.bestFloor);
    // Either way the hero and his bag are kept: this is not a new game.
    EXPECT_EQ(hero().dataHero.heroCoin, 4321);
    EXPECT_EQ(items().CheckItemExist(3), 12);
    // Only a garbled file can be set aside as .bad, and that happens whether or not a backup
    // replaces it.
    EXPECT_EQ(std::filesystem::exists(dataDir() / "savedata" / "DATA_COMMON.kvs.bad"), !c.deleted);
    // A backup decides the message first. Without one, a deleted file is reported as corrected
    // values and a garbled one as a file that was kept.
    EXPECT_TRUE(told(c.saves > 1 ? "was restored"
                     : c.deleted ? "Impossible values in the save were corrected"
                                 : "could not be read and was kept as DATA_COMMON.kvs.bad"))
        << messages().front();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedCommon,
                         ::testing::Values(CommonDamage{"garbled_with_backup", 2, false, 50, 50},
                                           CommonDamage{"deleted_with_backup", 2, true, 50, 50},
                                           CommonDamage{"garbled_without_backup", 1, false, 1, 1},
                                           CommonDamage{"deleted_without_backup", 1, true, 1, 1}),
                         [](const ::testing::TestParamInfo<CommonDamage>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, which the names in the table must
                             // respect.
                             return std::string(param.param.name);
                         });

TEST_F(GameMgrSaveTest, ImpossibleSavedValuesAreBroughtIntoBoundsWithAWarning) {
    playAndSave(1);
    // Each value goes to the nearest bound: -5 becomes floor 1, a best floor of 4000 becomes 1001,
    // and -7 crystals become 0.
    writeBytes(saveFile("DATA_COMMON"), R"({"DATA_COMMON":{"crntFloor":-5,"bestFloor":4000}})");
    writeBytes(saveFile("DATA_STONE"), R"({"DATA_STONE":-7})");
    // Drops the lines logged so far, so that the warnings checked below come from the next start.
    engine().log().clear();
    restart();
    EXPECT_EQ(game().getFloor(), 1);
    EXPECT_EQ(game().dataCommon.bestFloor, 1001);
    EXPECT_EQ(game().stoneNum, 0);
    EXPECT_TRUE(warned("DATA_COMMON crntFloor -5 is outside 1..999999999; now 1"));
    EXPECT_TRUE(warned("DATA_STONE value -7 is outside"));
    EXPECT_TRUE(told("Impossible values in the save were corrected"));

    // The second half spoils the values in memory and sends them through a save and a load. It
    // checks only the result of both, not which of the two corrects them. The reference is used
    // only before restart(); afterwards the list is fetched anew.
    auto& list = items().itemList;
    ASSERT_FALSE(list.empty());
    list.front()->Num = INT_MAX;
    list.front()->ShortcutFlg = 77;
    game().saveData();
    restart();
    EXPECT_EQ(items().itemList.front()->Num, 999);
    EXPECT_EQ(items().itemList.front()->ShortcutFlg, 0);
}

TEST_F(GameMgrSaveTest, AFailedSaveTellsThePlayerAndKeepsTheOldSave) {
    playAndSave(1);
    const std::string endTime = engine().prefs().GetString("endTime");
    // The hook is asked at each step of a write. Failing only the write step lets the other steps
    // run as usual.
    delve::SaveMgr::Inst()->writeFault = [](engine::WriteStep step) {
        return step == engine::WriteStep::write ? engine::WriteFaultAction::fail
                                                : engine::WriteFaultAction::proceed;
    };
    // The clock moves on so that an end time written by the failed save would differ from the old
    // one.
    clock().advance(std::chrono::seconds(30));
    game().setFloor(51);
    game().saveData();
    EXPECT_TRUE(told("Could not save. Check that " + dataDir().string()));
    EXPECT_EQ(engine().prefs().GetString("endTime"), endTime);
    delve::SaveMgr::Inst()->writeFault = nullptr;
    restart();
    // Floor 51 was never stored, so the game is back on the floor of the first save.
    EXPECT_EQ(game().getFloor(), 50);
}

TEST_F(GameMgrSaveTest, ANewGameStartsOnlyWithoutAnySave) {
    playAndSave(3);
    // With the four current files gone, only backups can supply the values that expectPlayedGame()
    // looks for.
    for (const char* key : {"ITEM_LIST", "DATA_STONE", "DATA_HERO", "DATA_COMMON"})
        std::filesystem::remove(saveFile(key));
    restart();
    expectPlayedGame();

    // Unlike the removal above, this leaves no backup either, and only then does a new game begin.
    delve::SaveMgr::Inst()->deleteAllData();
    restart();
    EXPECT_EQ(game().getFloor(), 1);
    EXPECT_EQ(items().ITEM_COUNT(), 0);
    EXPECT_EQ(game().stoneNum, GameMgr::INIT_STONE_NUM);
}

class LegacyProtection : public GameMgrSaveTest {
  protected:
    // Opens the legacy files in the data directory under the given key. With a key other than the
    // default, it writes files that the game cannot read at its next start.
    delve::LegacySaveFiles legacy(std::string_view key = delve::LegacyCipher::defaultKey) {
        return {dataDir(), delve::LegacyCipher::create(key).value()};
    }
};

TEST_F(LegacyProtection, AFileUnderAnotherKeyIsKeptAsideAndNeverOverwritten) {
    delve::otherSaveData other;
    other.heroCoin = 777;
    other.currentFloor = 30;
    ASSERT_TRUE(legacy("otherKey").saveOtherData(other).ok());
    ASSERT_TRUE(legacy("otherKey").saveItemData({{3, 5, 1, 0, 0}}).ok());
    // The bytes are read before StartMain(), because the start moves the unreadable files to their
    // .bad names.
    const std::string itemBytes = readBytes(dataDir() / "itemSaveData");
    const std::string otherBytes = readBytes(dataDir() / "otherSaveData");
    // With legacy saving on, the game writes to the same two file names, which is what could
    // endanger the old files.
    config.legacySave = true;
    StartMain();
    EXPECT_TRUE(warned("[GameMgr] No Item Data."));
    EXPECT_TRUE(warned("[GameMgr] No Other Data."));
    EXPECT_TRUE(told("Your old save could not be read and was kept as itemSaveData.bad"));
    EXPECT_TRUE(told("itemSaveData.bad, otherSaveData.bad"));

    // Saving twice shows that a later save leaves the .bad copies alone too.
    game().saveData();
    game().saveData();
    EXPECT_EQ(readBytes(dataDir() / "itemSaveData.bad"), itemBytes);
    EXPECT_EQ(readBytes(dataDir() / "otherSaveData.bad"), otherBytes);
}

TEST_F(LegacyProtection, AnInventoryBeyondTheLimitIsRestoredWhole) {
    std::vector<delve::itemSaveData> bag;
    // The ids run from 100 to 129 and the levels from 0 to 8, so the pair repeats every 90
    // entries: 0, 90 and 180 are all item 100 at level 0. The count of 250 therefore also shows
    // that equal entries are not merged.
    for (int i = 0; i < 250; ++i)
        bag.push_back({100 + i % 30, 1, i % 9, 0, 0});
    ASSERT_TRUE(legacy().saveItemData(bag).ok());
    StartMain();
    ASSERT_EQ(items().ITEM_COUNT(), 250);
    EXPECT_EQ(items().itemList.back()->Lv, 249 % 9);
}

}  // namespace
