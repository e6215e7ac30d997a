#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Log.hpp"
#include "save/record_json.hpp"
#include "save/safe_file.hpp"
#include "save/save_result.hpp"

namespace delve {

// A stored file that could not be read, moved aside so that the next save does not bury it.
struct DamagedSave {
    std::string key;                // the key whose file was damaged
    std::string reason;             // what was wrong with it
    std::filesystem::path movedTo;  // where it lies now; empty when it could not be moved
};

// What a load from the store gives: the value, and the damage found when its file was bad.
template <class T>
struct StoreLoad {
    T value;                            // the stored value, or the caller's default
    std::optional<DamagedSave> damage;  // set when a damaged file was moved aside
};

// The key-value save store: one JSON file per key at <dataDir>/savedata/KEY.kvs holding
// {"KEY": value}. Values are ints, records with visitFields, and vectors of them. Writes are
// atomic; a file that exists but cannot be read is moved to KEY.kvs.bad (then KEY.kvs.2.bad,
// ...), logged, and reported in the load result, and the default is returned.
class SaveStore {
  public:
    // Folder of the save files inside the data folder.
    static constexpr std::string_view folderName = "savedata";
    // Ending of every save file.
    static constexpr std::string_view fileSuffix = ".kvs";
    // Largest save file that a load reads.
    static constexpr std::size_t maxFileBytes = 16u << 20;

    // A store in `dataDir`, logging to `log` (which must outlive it); `fault` interrupts the
    // steps of every write, for tests.
    SaveStore(const std::filesystem::path& dataDir, engine::Log& log, WriteFault fault = {});

    // The file that holds `key`.
    std::filesystem::path pathOf(std::string_view key) const;
    // Whether `key` has a file.
    bool hasFile(std::string_view key) const;
    // The value stored under `key`, or `defaultValue` when nothing readable is stored. Record
    // fields absent from the file keep the default's values.
    template <class T>
    StoreLoad<T> loadData(std::string_view key, T defaultValue);
    // Stores `value` under `key`, creating the folder as needed and replacing the old value
    // only once the new one is safely on disk.
    template <class T>
    SaveStatus saveData(std::string_view key, const T& value);
    // Deletes the file of `key`; a missing file is not an error.
    SaveStatus delData(std::string_view key);
    // Deletes the whole save folder with every key in it; a missing folder is not an error.
    SaveStatus deleteAllData();

  private:
    // The JSON stored under a key, absent when there is none, or the damage met reading it.
    struct Entry {
        std::optional<OrderedJson> value;
        std::optional<DamagedSave> damage;
    };

    Entry readEntry(std::string_view key);
    DamagedSave quarantine(std::string_view key, const std::string& reason);
    SaveStatus writeEntry(std::string_view key, OrderedJson value);

    std::filesystem::path folder_;
    engine::Log& log_;
    WriteFault fault_;
};

template <class T>
StoreLoad<T> SaveStore::loadData(std::string_view key, T defaultValue) {
    Entry entry = readEntry(key);
    if (!entry.value) return {std::move(defaultValue), std::move(entry.damage)};
    try {
        return {fromJsonOver(*entry.value, defaultValue), std::nullopt};
    } catch (const RecordShapeError& e) {
        return {std::move(defaultValue), quarantine(key, e.what())};
    }
}

template <class T>
SaveStatus SaveStore::saveData(std::string_view key, const T& value) {
    return writeEntry(key, toJson(value));
}

}  // namespace delve
