/*
 * Collects the texts of one save in two lists without touching the disk. A repeated key or path
 * overwrites the text where it stands, so it keeps its first position and is written once.
 */
#include "save/SaveBatch.hpp"

#include <algorithm>

namespace delve {

void SaveBatch::putText(std::string_view key, std::string text) {
    const auto same = std::ranges::find(entries_, key, &Entry::key);
    if (same != entries_.end()) {
        same->text = std::move(text);
        return;
    }
    entries_.push_back({std::string(key), std::move(text)});
}

void SaveBatch::putBeside(std::filesystem::path path, std::string text) {
    const auto same = std::ranges::find(beside_, path, &BesideFile::path);
    if (same != beside_.end()) {
        same->text = std::move(text);
        return;
    }
    beside_.push_back({std::move(path), std::move(text)});
}

}  // namespace delve
