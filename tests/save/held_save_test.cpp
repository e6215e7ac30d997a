/*
 * Checks the mode in which a save stays in memory until something needs it. Three things are shown
 * to bring it out: an explicit wait, a load, and the end of the save manager's object. The tests
 * save through GameMgr and then read the floor from the file or from the loaded game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "save/SaveMgr.hpp"
#include "save/SaveStore.hpp"
#include "save/records/DataCommon.hpp"
#include "support/MainSceneFixture.hpp"

namespace {

using delve::GameMgr;
using delve::SaveMgr;

// A headless run's way of saving: each save waits in memory for the next or for a reader.
class HeldSave : public delve::testing::MainSceneFixture {
  protected:
    HeldSave() {
        config.syncSaves = false;
        config.holdSaves = true;
    }
    GameMgr& game() { return *GameMgr::Inst(); }
    SaveMgr& save() { return *SaveMgr::Inst(); }
    int floorOnDisk() {
        std::ifstream in(dataDir() / "savedata" / "DATA_COMMON.kvs", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        return delve::SaveStore::parse(bytes, "DATA_COMMON", delve::DataCommon{}).value.crntFloor;
    }
    void saveAt(int floor) {
        game().setFloor(floor);
        game().saveData();
    }
};

TEST_F(HeldSave, OnlyTheNewestReachesTheDiskWhenSomethingWaitsForIt) {
    StartMain();
    saveAt(40);
    clock().advance(std::chrono::minutes(5));
    saveAt(41);
    // Taken before the wait: the end time is expected to change only once the held save has been
    // written, not when it was requested.
    const std::string endTime = engine().prefs().GetString("endTime");
    EXPECT_NE(floorOnDisk(), 41) << "held until asked for";
    save().waitForSaves();
    EXPECT_EQ(floorOnDisk(), 41);
    EXPECT_NE(engine().prefs().GetString("endTime"), endTime) << "the written save is told";
}

TEST_F(HeldSave, ALoadReadsTheHeldSave) {
    StartMain();
    saveAt(42);
    // No wait comes first, so the load itself has to take account of the held save.
    const delve::GameLoad load = save().loadGame({});
    EXPECT_EQ(load.game.common.crntFloor, 42);
}

TEST_F(HeldSave, TheSceneGoingWritesIt) {
    StartMain();
    saveAt(43);
    // The file is read straight after this, so the write must be finished by the time Destroy
    // returns.
    scene().Destroy(save().gameObject());
    EXPECT_EQ(floorOnDisk(), 43);
}

}  // namespace
