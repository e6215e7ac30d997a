#include "save/SaveBatch.hpp"

#include <algorithm>

namespace delve {

std::string SaveBatch::fileText(std::string_view key, OrderedJson value) {
    OrderedJson file = OrderedJson::object();
    file[std::string(key)] = std::move(value);
    return file.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

void SaveBatch::putText(std::string_view key, std::string text) {
    const auto same = std::ranges::find(entries_, key, &Entry::key);
    if (same != entries_.end()) {
        same->text = std::move(text);
        return;
    }
    entries_.push_back({std::string(key), std::move(text)});
}

}  // namespace delve
