#include "engine/platform/Preferences.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.hpp"

namespace engine {

Preferences::Preferences(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    const auto text = ReadFile(file_);
    if (!text) return;
    try {
        const auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : json.items()) {
            if (value.is_string()) values_[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        const auto moved = QuarantineFile(file_);
        log_.Error("[Preferences] " + file_.string() + " is unreadable (" + e.what() +
                   "); kept as " + (moved ? moved->string() : std::string("is")));
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() ? it->second : fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

bool Preferences::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        json[key] = value;
    std::string error;
    if (WriteFileAtomic(file_, json.dump(2) + "\n", &error)) return true;
    log_.Error("[Preferences] " + error);
    return false;
}

}  // namespace engine
