/*
 * Reads, writes and deletes single key files, and reports failures as values instead of throwing.
 * A read goes from key to path to bytes to a JSON entry, which the templates in the header turn
 * into a typed value. Reading leaves the disk as it is; moving a damaged file away is a separate
 * call to setAside, which loadData makes itself and other callers of read make when they choose.
 */
#include "save/SaveStore.hpp"

#include <system_error>

#include "engine/platform/FileIO.hpp"

namespace delve {

SaveStore::SaveStore(const std::filesystem::path& dataDir, engine::Log& log, WritePolicy policy)
    : dataDir_(dataDir), folder_(dataDir / folderName), log_(log), policy_(std::move(policy)) {}

std::filesystem::path SaveStore::fileIn(const std::filesystem::path& saveFolder,
                                        std::string_view key) const {
    // The key becomes the file name unchanged, "ITEM_LIST" giving ITEM_LIST.kvs, so it must be
    // valid as one.
    std::string name(key);
    name += fileSuffix;
    return saveFolder / name;
}

std::filesystem::path SaveStore::pathOf(std::string_view key) const {
    return fileIn(folder_, key);
}

// Looks for the name only, so a damaged file counts too. With the error_code overload, a failed
// lookup gives false instead of an exception.
bool SaveStore::hasFile(std::string_view key) const {
    std::error_code ec;
    return std::filesystem::exists(pathOf(key), ec);
}

SaveStore::Entry SaveStore::readEntry(const std::filesystem::path& file,
                                      std::string_view key) const {
    SaveResult<std::string> bytes = readWholeFile(file, maxFileBytes);
    if (!bytes.ok()) {
        // An empty Entry means absent, so the caller uses its default and the file is not set
        // aside. Other failures, such as a file over the 16 MiB limit, count as damage.
        if (bytes.error().kind == SaveErrorKind::missingFile) return {};
        return {std::nullopt, bytes.error().message};
    }
    return parseEntry(bytes.value(), key);
}

SaveStore::Entry SaveStore::parseEntry(std::string_view bytes, std::string_view key) {
    OrderedJson json = OrderedJson::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return {std::nullopt, "not valid JSON"};
    if (!json.is_object()) return {std::nullopt, "not a JSON object"};
    auto it = json.find(std::string(key));
    // Valid JSON without the key is absent, not damaged, so loadData leaves such a file where it
    // is.
    if (it == json.end()) return {};
    return {std::move(*it), std::nullopt};
}

DamagedSave SaveStore::setAside(std::string_view key, const std::string& reason) {
    const std::filesystem::path path = pathOf(key);
    DamagedSave damage{std::string(key), reason, {}};
    std::string error;
    const auto moved = engine::QuarantineFile(path, &error);
    if (!moved) {
        log_.Error("[SaveStore] " + path.string() + " cannot be read (" + reason +
                   ") and could not be moved aside: " + error);
        // movedTo stays empty, which tells the caller that the damaged file is still in its place.
        return damage;
    }
    damage.movedTo = *moved;
    log_.Warning("[SaveStore] " + path.string() + " cannot be read (" + reason + "); moved it to " +
                 moved->string());
    return damage;
}

SaveStatus SaveStore::writeEntry(std::string_view key, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        SaveError error{SaveErrorKind::ioError,
                        "could not create " + folder_.string() + ": " + ec.message()};
        log_.Error("[SaveStore] Could not save " + std::string(key) + ": " + error.message);
        return error;
    }
    SaveStatus written = writeFileAtomically(pathOf(key), text, policy_);
    if (!written.ok())
        log_.Error("[SaveStore] Could not save " + std::string(key) + ": " +
                   written.error().message);
    return written;
}

std::vector<SaveBackup> SaveStore::backups() const {
    std::vector<SaveBackup> found = listBackups(dataDir_ / backupsName);
    // The spare still lies in the backups folder, but the next save will fill it with new files,
    // so it must not be offered for a restore.
    std::erase_if(found, [&](const SaveBackup& b) { return b.folder == spare_; });
    return found;
}

SaveStatus SaveStore::delData(std::string_view key) {
    std::error_code ec;
    std::filesystem::remove(pathOf(key), ec);
    // Removing a file that does not exist sets no error, so it ends here as a success.
    if (!ec) return {};
    SaveError error{SaveErrorKind::ioError,
                    "could not delete " + pathOf(key).string() + ": " + ec.message()};
    log_.Error("[SaveStore] " + error.message);
    return error;
}

SaveStatus SaveStore::deleteAllData() {
    // The backups go too: a save deleted on purpose must not come back at the next start.
    spare_.clear();
    // The committed folder has to go as well, or recover would rename it into place as the live
    // save. The first folder that cannot be deleted ends the loop, and those after it stay.
    for (std::string_view name : {folderName, committedName, stagingName, backupsName}) {
        const std::filesystem::path path = dataDir_ / name;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        if (!ec) continue;
        SaveError error{SaveErrorKind::ioError,
                        "could not delete " + path.string() + ": " + ec.message()};
        log_.Error("[SaveStore] " + error.message);
        return error;
    }
    return {};
}

WriteFaultAction SaveStore::ask(WriteStep step) const {
    return policy_.fault ? policy_.fault(step) : WriteFaultAction::proceed;
}

}  // namespace delve
