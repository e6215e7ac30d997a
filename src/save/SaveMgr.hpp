#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "lang/LangType.hpp"
#include "save/SaveStore.hpp"

namespace delve {

// The save-store manager: one file per key in the data folder's "savedata/", and the
// language the game speaks, decided once from the device.
class SaveMgr : public SingletonComponent<SaveMgr> {
  public:
    // Write progress to this store (true) or to the legacy files (false).
    bool useNewSaveSystem = true;
    // The language every text is shown in.
    LangType crntLang = LangType::en;
    // Developer switch: force testLang instead of the device language.
    bool isTest = false;
    LangType testLang = LangType::ja;
    // Folder of the save files, with its trailing slash.
    std::string dirName = "savedata/";

    // Writes `value` under `key`, replacing what was there once the new file is safe.
    template <class T>
    void saveData(std::string_view key, const T& value) {
        report(key, store().saveData(key, value));
    }
    // The value stored under `key`, or `defaultValue`; a damaged file is moved aside.
    template <class T>
    T loadData(std::string_view key, T defaultValue) {
        // A damaged file was already moved aside and logged by the store.
        return store().loadData(key, std::move(defaultValue)).value;
    }
    [[nodiscard]] bool hasFile(std::string_view key);
    void delData(std::string_view key);
    void deleteAllData();

    // Stores the inventory list under "ITEM_LIST", timing the write for the log.
    void saveItemList(bool withLog);
    // Replaces the inventory list with the stored one (empty when none).
    void loadItemList();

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

  private:
    SaveStore& store();
    void report(std::string_view key, const SaveStatus& status);

    std::unique_ptr<SaveStore> store_;
};

}  // namespace delve
