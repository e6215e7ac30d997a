#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "lang/LangType.hpp"
#include "save/SafeFile.hpp"
#include "save/SaveResult.hpp"
#include "save/StoredGame.hpp"

namespace delve {

class SaveBatch;
class SaveStore;
class SaveWriter;

// The save-store manager: one file per key in the data folder's "savedata/", and the
// language the game speaks, decided once from the device.
class SaveMgr : public SingletonComponent<SaveMgr> {
  public:
    SaveMgr();
    ~SaveMgr() override;

    // Write progress to this store (true) or to the legacy files (false).
    bool useNewSaveSystem = true;
    // The language every text is shown in.
    LangType crntLang = LangType::en;
    // Developer switch: force testLang instead of the device language.
    bool isTest = false;
    LangType testLang = LangType::ja;
    // Folder of the save files, with its trailing slash.
    std::string dirName = "savedata/";
    // Flush every save to the disk before going on. A simulation may turn it off: a killed
    // run still leaves a whole save, only a power cut could cost the last one.
    bool syncSaves = true;
    // Write whole saves on a thread of their own, so the frame does not wait for the disk
    // (the window). Off, every save is written before commitSave returns.
    bool backgroundSaves = false;
    // Keep the newest whole save in memory, and write it only when something reads or
    // changes the save folder (waitForSaves, a load), or when this manager goes: a headless
    // run, which nothing reads while it goes on, then writes once instead of every floor. A
    // save held this way and replaced by a newer one is dropped unheard. Comes before
    // backgroundSaves.
    bool holdSaves = false;
    // Stands in for a crash or a full disk at the steps of every write, for tests.
    WriteFault writeFault;

    // Writes `value` under `key`, replacing what was there once the new file is safe. While a
    // whole save is open the value waits for commitSave instead. Both templates are defined in
    // save/SaveMgrValues.hpp, which their callers include.
    template <class T>
    void saveData(std::string_view key, const T& value);
    // The value stored under `key`, or `defaultValue`; a damaged file is moved aside.
    template <class T>
    T loadData(std::string_view key, T defaultValue);
    [[nodiscard]] bool hasFile(std::string_view key);
    void delData(std::string_view key);
    void deleteAllData();

    // Stores the inventory list under "ITEM_LIST", timing the write for the log.
    void saveItemList(bool withLog);
    // Replaces the inventory list with the stored one (empty when none).
    void loadItemList();
    // Puts `list`, read with a whole save, in place of the inventory list.
    void useItemList(std::vector<ItemPtr> list);

    // Opens a whole save: saveData and saveItemList gather their values until commitSave.
    void beginSave();
    // Writes what was gathered since beginSave as one save (all of it or none of it) and
    // keeps the save it replaces as a backup.
    [[nodiscard]] SaveStatus commitSave();
    // Replaces the file `path` of the data folder with `text` as part of the whole save that
    // is open (put in place right after the save, in the same flush of the folder).
    void saveBeside(std::filesystem::path path, std::string text);
    // Writes what was gathered since beginSave as one save; `done` hears the outcome on the
    // main thread, at once, or in a later frame with background saves. A save replaced by a
    // newer one before it started is dropped unheard.
    void commitSave(SaveDone done);
    // Returns once no save is being written, its outcome told; whatever reads or changes the
    // save folder calls it first.
    void waitForSaves();
    // The game as the store holds it: the live save when whole, else the newest whole backup
    // (the damaged files of the live save moved aside), else whatever can still be read.
    // `defaults` fills every value that has no readable file.
    GameLoad loadGame(StoredGame defaults);
    // The data folder, for messages that name a file in it.
    [[nodiscard]] std::filesystem::path dataDir();

    // Marks that the review or share page was opened, once.
    void SaveReviewFlag();
    [[nodiscard]] bool IsReviewed();
    [[nodiscard]] bool IsGameCleared();
    // The number of crntLang, the index into every text list.
    [[nodiscard]] int LangIndex() const { return static_cast<int>(crntLang); }

    // Sets crntLang from the device's preferred locales (and the test override).
    void checkDeviceLang();
    // The game language for a device's most preferred locale ("zh-Hant-TW" → zhtw).
    static LangType LangForLocale(std::string_view locale);

  protected:
    void Init() override;
    // Tells the outcome of each save the writer finished since the last frame.
    void Update() override;
    // Writes the held save, so that nothing is lost with the scene.
    void OnDestroy() override;

  private:
    // The store, once no save is being written.
    SaveStore& store();
    // The store, made and recovered on first use; the writer may be using it.
    SaveStore& openStore();
    void report(std::string_view key, const SaveStatus& status);
    // Writes the save that holdSaves kept back, if there is one, and tells its outcome.
    void writeHeld();

    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<SaveBatch> batch_;
    // The save holdSaves keeps back: its writing and who hears how it went.
    struct Held {
        SaveWork work;
        SaveDone done;
    };
    std::optional<Held> held_;
    // After the store, so that it finishes with it before the store goes.
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace delve
