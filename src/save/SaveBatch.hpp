#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/JsonText.hpp"

namespace delve {

// The values of one save, each already turned into the text of its file, waiting to be
// committed together so that the disk never holds half of one save and half of another.
class SaveBatch {
  public:
    // One key and the whole text of its file.
    struct Entry {
        std::string key;
        std::string text;
    };
    // A file outside the save folder that belongs with this save (the preferences holding
    // its end time): flushed with the save's files and put in place right after them.
    struct BesideFile {
        std::filesystem::path path;
        std::string text;
    };

    // Adds `value` under `key` (a later put of the same key replaces the earlier one).
    template <class T>
    void put(std::string_view key, const T& value) {
        putText(key, fileText(key, value));
    }
    // Replaces the file `path` with `text` as part of this save.
    void putBeside(std::filesystem::path path, std::string text);
    // The entries in the order they were put.
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    // The files outside the save folder, in the order they were put.
    [[nodiscard]] const std::vector<BesideFile>& besideFiles() const { return beside_; }
    [[nodiscard]] bool empty() const { return entries_.empty() && beside_.empty(); }

    // The text of the file of `key` holding `value`: {"KEY": value}. Text that is not UTF-8
    // is stored with replacement characters rather than failing.
    template <class T>
    static std::string fileText(std::string_view key, const T& value) {
        std::string text = "{";
        appendJsonString(text, key);
        text += ':';
        appendJson(text, value);
        text += '}';
        return text;
    }

  private:
    void putText(std::string_view key, std::string text);

    std::vector<Entry> entries_;
    std::vector<BesideFile> beside_;
};

}  // namespace delve
