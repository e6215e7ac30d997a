#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/RecordJson.hpp"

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

    // Adds `value` under `key` (a later put of the same key replaces the earlier one).
    template <class T>
    void put(std::string_view key, const T& value) {
        putText(key, fileText(key, toJson(value)));
    }
    // The entries in the order they were put.
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

    // The text of the file of `key` holding `value`: {"KEY": value}. Text that is not UTF-8
    // is stored with replacement characters rather than failing.
    static std::string fileText(std::string_view key, OrderedJson value);

  private:
    void putText(std::string_view key, std::string text);

    std::vector<Entry> entries_;
};

}  // namespace delve
