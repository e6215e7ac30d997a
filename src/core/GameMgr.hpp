#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/scene/Ref.hpp"
#include "save/SaveResult.hpp"
#include "save/Settings.hpp"
#include "save/StoredGame.hpp"
#include "save/records/DataCommon.hpp"
#include "save/records/itemSaveData.hpp"
#include "save/records/otherSaveData.hpp"

namespace engine {
class Text;
}

namespace delve {

class MsgPnlCtrl;
class LegacySaveFiles;
class SaveMgr;

// The game-state manager of the main scene: floors, crystals, the saved game-state record,
// loading and saving across both stores, the idle reward and the header texts.
class GameMgr : public SingletonComponent<GameMgr> {
  public:
    // Crystals of a new game, and the default when none are stored.
    static constexpr int INIT_STONE_NUM = 10;
    // Cap of the hero's coins.
    static constexpr int MAXMoney = 999999999;
    // Cap of the crystal count.
    static constexpr int MAXStone = 999999999;
    // Idle seconds that must be exceeded before an idle reward is paid.
    static constexpr int MIN_IDLETIME = 120;

    // Crystals held, always within 0..MAXStone.
    int stoneNum = 0;
    // The game-state record; replaced at load.
    DataCommon dataCommon;
    // Configured addresses and the legacy cipher key of this installation.
    Settings settings;
    // Every enemy five times tougher.
    bool isHardMode = true;
    // Wall-clock time of the last tick of the one-second clock.
    engine::WallTime oldTime;
    // The inventory records last read from or written to the legacy files.
    std::vector<itemSaveData> isd;
    // The hero and game-state record last read from or written to the legacy files.
    otherSaveData osd;
    // The message box.
    engine::Ref<MsgPnlCtrl> msgPnl;
    // The header labels.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> stoneText;
    engine::Ref<engine::Text> floorText;
    engine::Ref<engine::Text> bestFloorText;

    // The current floor, read and written without side effects.
    [[nodiscard]] int floorNum() const { return dataCommon.crntFloor; }
    void setFloorNum(int floor) { dataCommon.crntFloor = floor; }
    [[nodiscard]] int getFloor() const { return dataCommon.crntFloor; }
    void setFloor(int num);
    // Moves the floor counter on, saves, then updates the best floor.
    void addFloor(int num);
    void checkBestFloor();
    // The store's stock level 1..10 for the current floor.
    [[nodiscard]] int getStoreLv() const;
    // Back to the hero's restart floor with a fresh hero and a restocked store.
    void restartGame();

    // Adds crystals (doubled by the crystal ring), clamped to 0..MAXStone.
    void addStone(int num);
    // Spends crystals if there are enough; false and no change otherwise.
    bool CnsmStone(int num, bool withAlart);

    void UpdateCoinNum();
    void UpdateStoneNum();
    void UpdateFloorText();

    // The general message of the whole game: 1.5 seconds.
    void showMessageBox(const std::string& msg);
    // The idle-reward message: 5 seconds.
    void showAfgMessageBox(const std::string& msg);
    // The purchase message: 5 seconds.
    void showIabMessageBox(const std::string& msg);

    // Saves, then goes to the title scene.
    void gotoTitle();
    // Saves, then loads the tutorial scene in the background.
    void howToPlay();
    // Sets the engine's time scale (the speed button).
    void changeGameSpeed(float spd);

    // Writes the game to the store in use and records the time for the idle reward.
    void saveData();
    // Seconds since the last save, clamped to 0..86,400.
    int checkIdleTime();

    // Called once before the game is left (window closed, back button, end of a headless
    // run): saves, so nothing gathered since the last floor is lost.
    void OnApplicationQuit();

  protected:
    void Init() override;
    void Start() override;

  private:
    void setStone(int num);
    void loadData();
    // Puts a game read from the save store in place, its values first brought into bounds.
    void useStoredGame(SaveMgr& save, StoredGame game);
    void loadFromLegacyFiles();
    // Moves an unreadable legacy file aside, so the next save cannot overwrite it.
    void setAsideLegacyFile(const std::filesystem::path& path, const SaveError& error);
    // Logs each value brought back into bounds and tells the player once.
    void warnClamped(const std::vector<std::string>& notes);
    // Shows what the load repaired, then the idle reward, then starts the floor.
    void finishLoad(bool hasSaveData);
    // The two legacy files under the configured cipher key.
    LegacySaveFiles legacyFiles();
    void OnLoad(bool hasSaveData);
    void GetIdleReward(int idleTime);
    // Pays the reward for `idleTime` seconds away; its message, empty when nothing was paid.
    std::string payIdleReward(int idleTime);
    void checkCurrentTime();
    // Records the time of this save for the idle reward; false when the disk refused.
    bool writeEndTime();
    // A whole save is on the disk with `endTime`, or failed with nothing changed.
    void saveFinished(const SaveStatus& saved, const std::string& endTime);
    // Logs why a save failed and tells the player.
    void tellSaveFailed(const SaveError& error);
    // Returns once the last save is on the disk (or has failed), its outcome told.
    void waitForSave();

    bool reviewFlg = false;
    bool loaded_ = false;
    // What the load found damaged or repaired, told to the player when it ends.
    struct LoadNotice {
        std::optional<std::string> restoredFrom;  // when the restored backup was saved
        std::vector<std::string> setAside;        // damaged save files moved aside
        std::vector<std::string> legacySetAside;  // unreadable legacy files moved aside
        bool repaired = false;                    // values brought into bounds or defaulted
        // The one message that says it, empty when there is nothing to say.
        [[nodiscard]] std::string text() const;
    };
    LoadNotice notice_;
};

}  // namespace delve
