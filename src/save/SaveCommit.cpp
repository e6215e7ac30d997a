#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/platform/FileIO.hpp"
#include "save/SaveStore.hpp"
#include "save/StagedFiles.hpp"

namespace delve {
namespace {

SaveError osError(const std::string& what, const std::filesystem::path& path, int err) {
    return {SaveErrorKind::ioError,
            "could not " + what + " " + path.string() + ": " + std::strerror(err)};
}

// Puts `staged` in place of `target`. Where the system can swap the two names, the old file
// lives on under the temporary name and the next save overwrites it there: renaming over it
// would delete it, and deleting a file flushed not long ago waits on the disk (about 5 ms).
bool swapInto(const std::filesystem::path& staged, const std::filesystem::path& target) {
#if defined(__linux__)
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
        return true;
#endif
    return ::rename(staged.c_str(), target.c_str()) == 0;
}

const char* verbOf(WriteStep step) {
    switch (step) {
        case WriteStep::write:
            return "write";
        case WriteStep::sync:
            return "sync";
        case WriteStep::rename:
            return "rename";
        case WriteStep::link:
            return "link";
        case WriteStep::folderSync:
            break;
    }
    return "sync the folder";
}

}  // namespace

std::optional<SaveError> SaveStore::refused(WriteStep step, const std::filesystem::path& path,
                                            bool& crashed) const {
    switch (ask(step)) {
        case WriteFaultAction::proceed:
            return std::nullopt;
        case WriteFaultAction::crash:
            crashed = true;
            return SaveError{SaveErrorKind::ioError,
                             std::string(verbOf(step)) + " of " + path.string() + " cut short"};
        case WriteFaultAction::fail:
            break;
    }
    return osError(verbOf(step), path, step == WriteStep::write ? ENOSPC : EIO);
}

SaveStatus SaveStore::renameStep(const std::filesystem::path& from, const std::filesystem::path& to,
                                 bool& crashed) const {
    if (auto error = refused(WriteStep::rename, from, crashed)) return *error;
    if (::rename(from.c_str(), to.c_str()) != 0) return osError("rename", from, errno);
    return {};
}

SaveStatus SaveStore::syncStep(const std::filesystem::path& folder, bool& crashed) const {
    if (!policy_.sync) return {};
    if (auto error = refused(WriteStep::folderSync, folder, crashed)) return *error;
    std::string error;
    if (!engine::SyncFolder(folder, &error)) return SaveError{SaveErrorKind::ioError, error};
    return {};
}

SaveStatus SaveStore::carryOver(const SaveBatch& batch, const std::filesystem::path& staging,
                                StagedFiles& files) const {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return {};
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& from = it->path();
        const std::string name = from.filename().string();
        const bool written = std::ranges::any_of(batch.entries(), [&](const SaveBatch::Entry& e) {
            return fileIn(folder_, e.key) == from;
        });
        std::error_code kind;
        if (written || from.extension() == ".tmp" || !it->is_regular_file(kind) ||
            it->is_symlink(kind))
            continue;
        const std::filesystem::path to = staging / name;
        // A second name for the same bytes costs nothing; files are only ever replaced, never
        // changed in place, so the live save and its backups may share them.
        SaveStatus linked = files.link(from, to, !liveFlushed_);
        if (linked.ok()) continue;
        if (files.crashed()) return linked;
        engine::FileRead read = engine::ReadWholeFile(from, maxFileBytes);
        if (read.status != engine::ReadStatus::ok)
            return SaveError{SaveErrorKind::ioError, "could not carry over " + read.error};
        if (SaveStatus copied = files.write(to, read.bytes); !copied.ok()) return copied;
    }
    if (ec) return osError("list", folder_, ec.value());
    return {};
}

SaveStatus SaveStore::makeStaging(const std::filesystem::path& staging, const SaveBatch& batch,
                                  bool& crashed) {
    // A backup that the keeping rule let go becomes the new save's folder, and the files of
    // it that this save writes again are overwritten where they lie: deleting a folder and
    // making another, or a file flushed not long ago, waits on a busy disk (about 4 ms a file).
    const std::filesystem::path spare = std::exchange(spare_, {});
    std::error_code ec;
    if (!spare.empty()) {
        SaveStatus moved = renameStep(spare, staging, crashed);
        if (crashed) return moved;
        if (moved.ok()) {
            for (std::filesystem::directory_iterator it(staging, ec), end; !ec && it != end;
                 it.increment(ec)) {
                const bool writtenAgain =
                    std::ranges::any_of(batch.entries(), [&](const SaveBatch::Entry& e) {
                        return fileIn(staging, e.key) == it->path();
                    });
                std::error_code kind;
                if (!writtenAgain || !it->is_regular_file(kind) || it->is_symlink(kind))
                    std::filesystem::remove(it->path(), ec);
            }
            if (!ec) return {};
            std::filesystem::remove_all(staging, ec);
        }
    }
    ec.clear();
    std::filesystem::create_directories(dataDir_, ec);
    if (ec || !std::filesystem::create_directory(staging, ec))
        return osError("create", staging, ec ? ec.value() : EEXIST);
    return {};
}

SaveStatus SaveStore::commit(const SaveBatch& batch, engine::WallTime now) {
    if (SaveStatus ready = recover(now); !ready.ok()) return ready;
    const std::filesystem::path staging = dataDir_ / stagingName;
    bool crashed = false;
    // What a crash leaves stays for recover() to find, as it would after a real one.
    auto abandon = [&](const SaveError& error) -> SaveStatus {
        if (!crashed) {
            std::error_code ignored;
            std::filesystem::remove_all(staging, ignored);
            for (const SaveBatch::BesideFile& file : batch.besideFiles())
                std::filesystem::remove(temporaryPathFor(file.path), ignored);
        }
        log_.Error("[SaveStore] Could not save: " + error.message);
        return error;
    };

    if (SaveStatus made = makeStaging(staging, batch, crashed); !made.ok())
        return abandon(made.error());
    StagedFiles files(WritePolicy{policy_.sync, [&](WriteStep step) {
                                      const WriteFaultAction action = ask(step);
                                      if (action == WriteFaultAction::crash) crashed = true;
                                      return action;
                                  }});
    // Every file is written afresh, even one whose bytes did not change: a second name for
    // it would share its bytes with the backups, and damage to it would then reach them all.
    for (const SaveBatch::Entry& entry : batch.entries())
        if (SaveStatus written = files.write(fileIn(staging, entry.key), entry.text); !written.ok())
            return abandon(written.error());
    // The files beside the save wait under their temporary names until the save is in place.
    for (const SaveBatch::BesideFile& file : batch.besideFiles())
        if (SaveStatus written = files.write(temporaryPathFor(file.path), file.text); !written.ok())
            return abandon(written.error());
    if (SaveStatus carried = carryOver(batch, staging, files); !carried.ok())
        return abandon(carried.error());
    if (SaveStatus flushed = files.finish(staging); !flushed.ok()) return abandon(flushed.error());
    // The commit: from this rename on, the new save is the one the next start loads.
    if (SaveStatus committed = renameStep(staging, dataDir_ / committedName, crashed);
        !committed.ok())
        return abandon(committed.error());
    if (SaveStatus placed = rollForward(now, crashed, batch.besideFiles()); !placed.ok()) {
        log_.Error("[SaveStore] Saved, but could not put everything in place: " +
                   placed.error().message);
        return placed;
    }
    liveFlushed_ = policy_.sync;
    pruneBackups(now);
    return {};
}

SaveStatus SaveStore::placeBeside(std::span<const SaveBatch::BesideFile> beside,
                                  bool& crashed) const {
    SaveStatus placed;
    for (const SaveBatch::BesideFile& file : beside) {
        const std::filesystem::path staged = temporaryPathFor(file.path);
        std::optional<SaveError> error = refused(WriteStep::rename, staged, crashed);
        if (crashed) return *error;
        if (!error && !swapInto(staged, file.path)) error = osError("rename", staged, errno);
        if (!error) continue;
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        placed = *error;
    }
    return placed;
}

SaveStatus SaveStore::rollForward(engine::WallTime now, bool& crashed,
                                  std::span<const SaveBatch::BesideFile> beside) {
    const std::filesystem::path committed = dataDir_ / committedName;
    std::error_code ec;
    if (!std::filesystem::exists(committed, ec)) return {};
    if (std::filesystem::exists(folder_, ec)) {
        const std::filesystem::path root = dataDir_ / backupsName;
        std::filesystem::create_directories(root, ec);
        const std::vector<SaveBackup> kept = listBackups(root);
        const std::uint64_t number = kept.empty() ? 1 : kept.front().number + 1;
        SaveStatus retired = renameStep(folder_, root / backupName(number, now), crashed);
        // The committed save is whole and newer, so the old one may go if it cannot be kept.
        if (!retired.ok() && !crashed) {
            log_.Info("[SaveStore] Could not keep the replaced save as a backup: " +
                      retired.error().message);
            std::filesystem::remove_all(folder_, ec);
            if (ec) return osError("remove", folder_, ec.value());
        }
        if (crashed) return retired;
    }
    if (SaveStatus placed = renameStep(committed, folder_, crashed); !placed.ok()) return placed;
    // After the save, so that a file beside it never lasts without the save it goes with.
    SaveStatus besidePlaced = placeBeside(beside, crashed);
    if (crashed) return besidePlaced;
    // One flush of the data folder makes every rename last; a backup lost to a power cut in
    // between costs nothing that the live save does not hold.
    std::vector<std::filesystem::path> folders{dataDir_};
    for (const SaveBatch::BesideFile& file : beside)
        if (std::ranges::find(folders, file.path.parent_path()) == folders.end())
            folders.push_back(file.path.parent_path());
    for (const std::filesystem::path& folder : folders)
        if (SaveStatus synced = syncStep(folder, crashed); !synced.ok()) return synced;
    return besidePlaced;
}

SaveStatus SaveStore::recover(engine::WallTime now) {
    bool crashed = false;
    std::error_code ec;
    const bool interrupted = std::filesystem::exists(dataDir_ / committedName, ec);
    // A save finished here was not flushed by this store as far as it knows.
    if (interrupted) liveFlushed_ = false;
    SaveStatus forward = rollForward(now, crashed);
    if (interrupted && forward.ok())
        log_.Info("[SaveStore] Finished a save that was interrupted after it was complete");
    if (!forward.ok())
        log_.Error("[SaveStore] Could not finish an interrupted save: " + forward.error().message);
    const std::filesystem::path staging = dataDir_ / stagingName;
    if (std::filesystem::exists(staging, ec)) {
        std::filesystem::remove_all(staging, ec);
        log_.Info("[SaveStore] Discarded a save that was interrupted before it was complete");
        if (ec) return osError("remove", staging, ec.value());
    }
    return forward;
}

void SaveStore::pruneBackups(engine::WallTime now) {
    for (const SaveBackup& old :
         backupsToDrop(listBackups(dataDir_ / backupsName), now, keepLatest, keepDays)) {
        if (old.folder == spare_) continue;
        if (spare_.empty()) {
            spare_ = old.folder;
            continue;
        }
        std::error_code ec;
        std::filesystem::remove_all(old.folder, ec);
        if (ec) log_.Info("[SaveStore] Could not delete the old backup " + old.folder.string());
    }
}

}  // namespace delve
