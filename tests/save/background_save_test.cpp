/*
 * Checks that saves written on a background thread are complete when the player leaves, and that a
 * failed one is reported without moving the end time. The tests change the floor through GameMgr,
 * save, and then compare what is in memory with what the files hold. Reading the files again is
 * the point: the values in memory alone would not show whether the writer had finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/RunJournal.hpp"
#include "engine/Engine.hpp"
#include "save/SaveMgr.hpp"
#include "save/SaveStore.hpp"
#include "save/records/DataCommon.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

using delve::GameMgr;

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window's way of saving: flushed, on the writer thread.
class BackgroundSave : public delve::testing::MainSceneFixture {
  protected:
    BackgroundSave() {
        // Set in the constructor, so the settings are in place before a test calls StartMain.
        config.syncSaves = true;
        config.backgroundSaves = true;
    }
    GameMgr& game() { return *GameMgr::Inst(); }
    // The floor of the save on the disk, read as the next start would.
    int floorOnDisk() {
        const auto bytes = readBytes(dataDir() / "savedata" / "DATA_COMMON.kvs");
        auto stored = delve::SaveStore::parse(bytes, "DATA_COMMON", delve::DataCommon{});
        return stored.value.crntFloor;
    }
    std::string endTimeOnDisk() {
        // Builds a second Preferences from the file, because the engine's own copy could hold a
        // value not written yet.
        return engine::Preferences(dataDir() / "prefs.json", engine().log()).GetString("endTime");
    }
    bool told(const std::string& part) {
        const auto& all = scene().FindObjectOfType<delve::RunJournal>()->messages;
        return std::ranges::any_of(
            all, [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
};

struct Leaving {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*leave)(engine::Engine&);
};

class LeavingTheGame : public BackgroundSave, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheGame, WaitsUntilTheLastSaveAndItsEndTimeAreOnTheDisk) {
    StartMain();
    clock().advance(std::chrono::minutes(5));
    game().setFloor(77);
    // Nothing waits between this call and the reads below, so leaving must itself block until the
    // save and the preferences are written.
    GetParam().leave(engine());
    EXPECT_EQ(floorOnDisk(), 77);
    const std::string endTime = engine().prefs().GetString("endTime");
    EXPECT_FALSE(endTime.empty());
    EXPECT_EQ(endTimeOnDisk(), endTime);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTheGame,
    ::testing::Values(Leaving{"quit", [](engine::Engine& e) { delve::SaveBeforeLeaving(e); }},
                      Leaving{"title", [](engine::Engine&) { GameMgr::Inst()->gotoTitle(); }}),
    [](const ::testing::TestParamInfo<Leaving>& param) { return std::string(param.param.name); });

TEST_F(BackgroundSave, AFailedSaveReachesTheMessageBoxAndLeavesTheEndTime) {
    StartMain();
    game().setFloor(50);
    game().saveData();
    delve::SaveMgr& save = *delve::SaveMgr::Inst();
    // Floor 50 has to be on the disk before the fault is set, or this save could run into it too.
    save.waitForSaves();
    const std::string endTime = engine().prefs().GetString("endTime");
    ASSERT_EQ(endTimeOnDisk(), endTime);

    save.writeFault = [](engine::WriteStep step) {
        return step == engine::WriteStep::write ? engine::WriteFaultAction::fail
                                                : engine::WriteFaultAction::proceed;
    };
    // Moves the time on, so that an end time wrongly updated by the failed save would differ from
    // the one kept above.
    clock().advance(std::chrono::seconds(30));
    game().setFloor(51);
    game().saveData();
    save.waitForSaves();
    EXPECT_TRUE(told("Could not save. Check that " + dataDir().string()));
    EXPECT_EQ(engine().prefs().GetString("endTime"), endTime);
    EXPECT_EQ(endTimeOnDisk(), endTime);
    EXPECT_EQ(floorOnDisk(), 50);
}

}  // namespace
