/*
 * Stores the item list and the "other" record as two separate files in the data folder. Saving
 * turns a record into JSON, enciphers it, adds the length prefix and writes the file atomically;
 * loading runs the same stages backwards and stops at the first that fails. Both record types
 * share writeText and readText, and differ only in path and JSON conversion.
 */
#include "save/LegacySaveFiles.hpp"

#include <system_error>
#include <utility>

#include "save/LegacyJson.hpp"
#include "save/LengthPrefix.hpp"

namespace delve {
namespace {

// Names the file in an error so that a log line says which of the two failed.
SaveError inFile(const std::filesystem::path& path, SaveError error) {
    error.message = path.filename().string() + ": " + error.message;
    return error;
}

// Passes a success through untouched and puts the file name in front of a failure's message.
template <class T>
SaveResult<T> inFile(const std::filesystem::path& path, SaveResult<T> result) {
    if (result.ok()) return result;
    return inFile(path, result.error());
}

}  // namespace

LegacySaveFiles::LegacySaveFiles(std::filesystem::path dataDir, LegacyCipher cipher,
                                 WritePolicy policy)
    : dataDir_(std::move(dataDir)), cipher_(cipher), policy_(std::move(policy)) {}

SaveStatus LegacySaveFiles::writeText(const std::filesystem::path& path,
                                      std::string_view json) const {
    std::error_code ec;
    // A folder that already exists is not an error, so this can run before every write.
    std::filesystem::create_directories(dataDir_, ec);
    if (ec)
        return inFile(path, {SaveErrorKind::ioError,
                             "could not create " + dataDir_.string() + ": " + ec.message()});
    SaveStatus written =
        writeFileAtomically(path, withLengthPrefix(cipher_.encrypt(json)), policy_);
    if (!written.ok()) return inFile(path, written.error());
    return written;
}

SaveResult<std::string> LegacySaveFiles::readText(const std::filesystem::path& path) const {
    SaveResult<std::string> file = readWholeFile(path, maxFileBytes);
    if (!file.ok()) return file;
    // text is only a view, so file stays in a local until decrypt has returned a string of its
    // own.
    SaveResult<std::string_view> text = withoutLengthPrefix(file.value());
    if (!text.ok()) return inFile(path, text.error());
    return inFile(path, cipher_.decrypt(text.value()));
}

SaveStatus LegacySaveFiles::saveItemData(const std::vector<itemSaveData>& items) const {
    return writeText(itemPath(), legacyJson(items));
}

SaveResult<std::vector<itemSaveData>> LegacySaveFiles::loadItemData() const {
    SaveResult<std::string> json = readText(itemPath());
    // Passed on without inFile, since readText has already named the file for prefix and cipher
    // errors; a second call would repeat the name.
    if (!json.ok()) return json.error();
    return inFile(itemPath(), parseLegacyItems(json.value()));
}

SaveStatus LegacySaveFiles::saveOtherData(const otherSaveData& record) const {
    return writeText(otherPath(), legacyJson(record));
}

SaveResult<otherSaveData> LegacySaveFiles::loadOtherData() const {
    SaveResult<std::string> json = readText(otherPath());
    if (!json.ok()) return json.error();
    // The JSON stage lies outside readText, so its errors get the file name here.
    return inFile(otherPath(), parseLegacyOther(json.value()));
}

}  // namespace delve
