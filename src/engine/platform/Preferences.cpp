/*
 * Loads a flat JSON object into a map once, in the constructor, and serves reads and edits from
 * that map alone afterwards. Save turns the whole map into text through FileText and replaces the
 * file with it. A file that exists but cannot be used is moved aside, and the map then starts
 * empty.
 */
#include "engine/platform/Preferences.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.hpp"

namespace engine {
namespace {

// Preferences are a handful of short strings; anything this large is not ours.
constexpr std::size_t kMaxPrefsBytes = 1u << 20;

}  // namespace

Preferences::Preferences(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    FileRead read = ReadWholeFile(file_, kMaxPrefsBytes);
    // No file is the ordinary first start, so nothing is logged or moved.
    if (read.status == ReadStatus::missing) return;
    std::string problem = read.error;
    if (read.status == ReadStatus::ok) {
        const auto json = nlohmann::json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
        if (json.is_object()) {
            for (const auto& [key, value] : json.items()) {
                // Other value types are skipped: {"a": "x", "b": 3} loads only a, and the next
                // Save drops b.
                if (value.is_string()) values_[key] = value.get<std::string>();
            }
            return;
        }
        // With exceptions off, broken text gives a discarded value, while [1] parses but is not an
        // object.
        problem = json.is_discarded() ? "not valid JSON" : "not a JSON object";
    }
    std::string error;
    setAside_ = QuarantineFile(file_, &error);
    log_.Warning("[Preferences] " + file_.string() + " is unreadable (" + problem + "); " +
                 (setAside_ ? "kept as " + setAside_->string() : "could not move it: " + error) +
                 "; starting from empty preferences");
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() ? it->second : fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

std::string Preferences::FileText() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        json[key] = value;
    // A value that is not UTF-8 is stored with replacement characters rather than lost.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Preferences::Save() {
    std::string error;
    WritePolicy policy;
    policy.sync = sync_;
    if (WriteFileAtomic(file_, FileText(), &error, policy)) return true;
    log_.Error("[Preferences] " + error);
    return false;
}

}  // namespace engine
