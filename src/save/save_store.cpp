/*
 * Keeps each key in its own JSON file and turns bad files into reported damage instead of
 * exceptions. A load goes through readEntry, which yields a value, nothing, or the damage from
 * quarantine; the loadData template then picks the stored value or the default. A save goes
 * through writeEntry, which wraps the value under its key and hands the text to
 * writeFileAtomically. Failed saves and deletions are both logged and returned.
 */
#include "save/save_store.hpp"

#include <system_error>

#include "engine/platform/FileIO.hpp"

namespace delve {

SaveStore::SaveStore(const std::filesystem::path& dataDir, engine::Log& log, WriteFault fault)
    : folder_(dataDir / folderName), log_(log), fault_(std::move(fault)) {}

std::filesystem::path SaveStore::pathOf(std::string_view key) const {
    std::string name(key);
    name += fileSuffix;
    return folder_ / name;
}

bool SaveStore::hasFile(std::string_view key) const {
    std::error_code ec;
    // With the error code given, a failed check counts as no file rather than throwing.
    return std::filesystem::exists(pathOf(key), ec);
}

SaveStore::Entry SaveStore::readEntry(std::string_view key) {
    SaveResult<std::string> bytes = readWholeFile(pathOf(key), maxFileBytes);
    if (!bytes.ok()) {
        // Both parts stay empty, so loadData returns the default and reports no damage: this is
        // the normal first run.
        if (bytes.error().kind == SaveErrorKind::missingFile) return {};
        // Other read errors, a file over maxFileBytes among them, are treated like damaged
        // content.
        return {std::nullopt, quarantine(key, bytes.error().message)};
    }
    // Without exceptions a syntax error gives a discarded value, tested on the next line.
    OrderedJson file = OrderedJson::parse(bytes.value(), nullptr, /*allow_exceptions=*/false);
    if (file.is_discarded()) return {std::nullopt, quarantine(key, "not valid JSON")};
    if (!file.is_object()) return {std::nullopt, quarantine(key, "not a JSON object")};
    auto it = file.find(std::string(key));
    // A valid object lacking the key counts as nothing stored, and its file stays where it is.
    if (it == file.end()) return {};
    return {std::move(*it), std::nullopt};
}

// Also called by loadData when the JSON is valid but does not fit the record's shape.
DamagedSave SaveStore::quarantine(std::string_view key, const std::string& reason) {
    const std::filesystem::path path = pathOf(key);
    DamagedSave damage{std::string(key), reason, {}};
    std::string error;
    const auto moved = engine::QuarantineFile(path, &error);
    if (!moved) {
        log_.Error("[SaveStore] " + path.string() + " cannot be read (" + reason +
                   ") and could not be moved aside: " + error);
        // movedTo is still empty here, which tells the caller that the bad file was not moved.
        return damage;
    }
    const std::filesystem::path& aside = *moved;
    damage.movedTo = aside;
    log_.Error("[SaveStore] " + path.string() + " cannot be read (" + reason + "); moved it to " +
               aside.string() + " and used the default");
    return damage;
}

SaveStatus SaveStore::writeEntry(std::string_view key, OrderedJson value) {
    std::error_code ec;
    // Folders that already exist are not an error. Doing this on every save also brings the folder
    // back after deleteAllData.
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        SaveError error{SaveErrorKind::ioError,
                        "could not create " + folder_.string() + ": " + ec.message()};
        log_.Error("[SaveStore] Could not save " + std::string(key) + ": " + error.message);
        return error;
    }
    // The file is built afresh from this one value, so nothing of its earlier content is read or
    // merged.
    OrderedJson file = OrderedJson::object();
    file[std::string(key)] = std::move(value);
    // Text that is not UTF-8 is stored with replacement characters rather than failing.
    const std::string text = file.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    SaveStatus written = writeFileAtomically(pathOf(key), text, fault_);
    if (!written.ok())
        log_.Error("[SaveStore] Could not save " + std::string(key) + ": " +
                   written.error().message);
    return written;
}

SaveStatus SaveStore::delData(std::string_view key) {
    std::error_code ec;
    // remove only returns false for a missing file and leaves `ec` clear, so deleting an absent
    // key succeeds.
    std::filesystem::remove(pathOf(key), ec);
    if (!ec) return {};
    SaveError error{SaveErrorKind::ioError,
                    "could not delete " + pathOf(key).string() + ": " + ec.message()};
    log_.Error("[SaveStore] " + error.message);
    return error;
}

SaveStatus SaveStore::deleteAllData() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    if (!ec) return {};
    SaveError error{SaveErrorKind::ioError,
                    "could not delete " + folder_.string() + ": " + ec.message()};
    log_.Error("[SaveStore] " + error.message);
    return error;
}

}  // namespace delve
