#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "save/DamagedSave.hpp"
#include "save/RecordJson.hpp"
#include "save/SafeFile.hpp"
#include "save/SaveBackups.hpp"
#include "save/SaveBatch.hpp"
#include "save/SaveResult.hpp"

namespace delve {

class StagedFiles;

// What a load from the store gives: the value, and the damage found when its file was bad.
template <class T>
struct StoreLoad {
    T value;                            // the stored value, or the caller's default
    std::optional<DamagedSave> damage;  // set when a damaged file was moved aside
};

// What reading one key of one save folder found, without changing anything on disk.
template <class T>
struct StoredValue {
    enum class State { present, absent, damaged };
    State state = State::absent;
    T value;              // the stored value when present, the caller's start value otherwise
    std::string problem;  // why it is damaged
};

// The key-value save store: one JSON file per key at <dataDir>/savedata/KEY.kvs holding
// {"KEY": value}. Values are ints, records with visitFields, and vectors of them.
//
// A single key is written atomically on its own. A whole save (SaveBatch) is one unit: its
// files are written into a fresh folder beside the live one, which is then renamed into place,
// so whatever the moment of a crash the next start finds the previous save or the new one,
// whole. Each save that is replaced is kept as a backup (the last few, and one a day for a
// week); one that is no longer kept becomes the folder of the next save. A file that exists but
// cannot be read is moved to KEY.kvs.bad (then KEY.kvs.2.bad,
// ...) and logged.
class SaveStore {
  public:
    // Folder of the live save inside the data folder.
    static constexpr std::string_view folderName = "savedata";
    // A whole save being written: discarded if found at start.
    static constexpr std::string_view stagingName = "savedata.tmp";
    // A whole save written and committed but not yet renamed into place: finished at start.
    static constexpr std::string_view committedName = "savedata.new";
    // Folder of the earlier saves.
    static constexpr std::string_view backupsName = "savedata.backups";
    // Ending of every save file.
    static constexpr std::string_view fileSuffix = ".kvs";
    // Largest save file that a load reads.
    static constexpr std::size_t maxFileBytes = 16u << 20;
    // Backups kept whatever their age, and days back for which the last of each day is kept.
    static constexpr std::size_t keepLatest = 5;
    static constexpr int keepDays = 7;

    // A store in `dataDir`, logging to `log` (which must outlive it), writing as `policy`
    // says (syncs on or off, and faults for tests).
    SaveStore(const std::filesystem::path& dataDir, engine::Log& log, WritePolicy policy = {});

    // The folder of the live save.
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    // The file that holds `key` in the live save.
    std::filesystem::path pathOf(std::string_view key) const;
    // Whether `key` has a file in the live save.
    bool hasFile(std::string_view key) const;
    // The value stored under `key`, or `defaultValue` when nothing readable is stored. Record
    // fields absent from the file keep the default's values. A damaged file is moved aside.
    template <class T>
    StoreLoad<T> loadData(std::string_view key, T defaultValue);
    // What the file of `key` in `saveFolder` (the live one or a backup) holds, read over
    // `start`; nothing is moved or changed.
    template <class T>
    StoredValue<T> read(const std::filesystem::path& saveFolder, std::string_view key,
                        T start) const;
    // What the text of a save file holds under `key`, read over `start`: the reading half of
    // read(), with no file involved.
    template <class T>
    static StoredValue<T> parse(std::string_view bytes, std::string_view key, T start);
    // Moves the damaged file of `key` in the live save aside and logs it.
    DamagedSave setAside(std::string_view key, const std::string& reason);
    // Stores `value` under `key` alone, creating the folder as needed and replacing the old
    // value only once the new one is safely on disk.
    template <class T>
    SaveStatus saveData(std::string_view key, const T& value);

    // Writes every entry of `batch` as one save, at `now` by the game's clock, with the files
    // it puts beside the save: those are written and flushed with the save's own and renamed
    // into place right after it, so one flush of the data folder covers both. Files of the
    // live save that the batch does not hold (a review flag, damaged copies) are carried
    // over. On failure nothing of the live save has changed; a file beside it that could not
    // be put in place leaves the old one and fails the commit, the new save being whole.
    SaveStatus commit(const SaveBatch& batch, engine::WallTime now);
    // Finishes or discards a whole save that a crash interrupted. Runs before any read; safe
    // to call at any time.
    SaveStatus recover(engine::WallTime now);
    // The earlier saves, newest first.
    [[nodiscard]] std::vector<SaveBackup> backups() const;

    // Deletes the file of `key`; a missing file is not an error.
    SaveStatus delData(std::string_view key);
    // Deletes the live save with every key in it, and its backups; nothing there is fine.
    SaveStatus deleteAllData();

  private:
    // The JSON stored under a key, absent when there is none, or what was wrong with it.
    struct Entry {
        std::optional<OrderedJson> value;
        std::optional<std::string> problem;
    };

    Entry readEntry(const std::filesystem::path& file, std::string_view key) const;
    static Entry parseEntry(std::string_view bytes, std::string_view key);
    template <class T>
    static StoredValue<T> fromEntry(Entry entry, T start);
    std::filesystem::path fileIn(const std::filesystem::path& saveFolder,
                                 std::string_view key) const;
    SaveStatus writeEntry(std::string_view key, const std::string& text);
    // Renames the committed save into place, the live one into the backups, then the staged
    // copies of `beside` over their files, and flushes the folders that hold those names.
    SaveStatus rollForward(engine::WallTime now, bool& crashed,
                           std::span<const SaveBatch::BesideFile> beside = {});
    // Puts the staged copies of `beside` in place; the save is whole on the disk already.
    SaveStatus placeBeside(std::span<const SaveBatch::BesideFile> beside, bool& crashed) const;
    // Makes the folder `staging` for the save `batch`, from the spare backup when there is
    // one; it holds nothing but files that the batch writes again.
    SaveStatus makeStaging(const std::filesystem::path& staging, const SaveBatch& batch,
                           bool& crashed);
    // Links (or copies) the files of the live save that `batch` does not write into `staging`.
    SaveStatus carryOver(const SaveBatch& batch, const std::filesystem::path& staging,
                         StagedFiles& files) const;
    // Renames `from` to `to` as one step of a whole save.
    SaveStatus renameStep(const std::filesystem::path& from, const std::filesystem::path& to,
                          bool& crashed) const;
    // Flushes the names in `folder` as one step of a whole save.
    SaveStatus syncStep(const std::filesystem::path& folder, bool& crashed) const;
    // The error that stops `step` on `path` when the fault says so; `crashed` set for a crash.
    std::optional<SaveError> refused(WriteStep step, const std::filesystem::path& path,
                                     bool& crashed) const;
    // Deletes the backups that the keeping rule no longer wants, but for one kept as the spare.
    void pruneBackups(engine::WallTime now);
    // The fault's verdict on a step.
    WriteFaultAction ask(WriteStep step) const;

    std::filesystem::path dataDir_;
    std::filesystem::path folder_;
    engine::Log& log_;
    WritePolicy policy_;
    // Whether every file of the live save is known to be on the disk, so that a second name
    // for a file carried over needs no flush; only a flushed commit of this store makes it so.
    bool liveFlushed_ = false;
    // A backup that the keeping rule no longer wants, left for the next save to fill; empty
    // when there is none. It is no longer one of backups().
    std::filesystem::path spare_;
};

template <class T>
StoreLoad<T> SaveStore::loadData(std::string_view key, T defaultValue) {
    StoredValue<T> stored = read(folder_, key, std::move(defaultValue));
    if (stored.state != StoredValue<T>::State::damaged) return {std::move(stored.value), {}};
    return {std::move(stored.value), setAside(key, stored.problem)};
}

template <class T>
StoredValue<T> SaveStore::read(const std::filesystem::path& saveFolder, std::string_view key,
                               T start) const {
    return fromEntry(readEntry(fileIn(saveFolder, key), key), std::move(start));
}

template <class T>
StoredValue<T> SaveStore::parse(std::string_view bytes, std::string_view key, T start) {
    return fromEntry(parseEntry(bytes, key), std::move(start));
}

template <class T>
StoredValue<T> SaveStore::fromEntry(Entry entry, T start) {
    using State = typename StoredValue<T>::State;
    if (entry.problem) return {State::damaged, std::move(start), std::move(*entry.problem)};
    if (!entry.value) return {State::absent, std::move(start), {}};
    try {
        return {State::present, fromJsonOver(*entry.value, start), {}};
    } catch (const RecordShapeError& e) {
        return {State::damaged, std::move(start), e.what()};
    }
}

template <class T>
SaveStatus SaveStore::saveData(std::string_view key, const T& value) {
    return writeEntry(key, SaveBatch::fileText(key, value));
}

}  // namespace delve
