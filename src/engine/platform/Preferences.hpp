#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/Log.hpp"

namespace engine {

// Small string key-value preferences stored as one flat JSON object ("prefs.json").
// Changes stay in memory until Save() commits them.
class Preferences {
  public:
    // Reads `file` if it exists; an unreadable file is moved aside and logged.
    Preferences(std::filesystem::path file, Log& log);

    [[nodiscard]] bool HasKey(const std::string& key) const { return values_.contains(key); }
    [[nodiscard]] std::string GetString(const std::string& key,
                                        const std::string& fallback = "") const;
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key) { values_.erase(key); }
    // Writes every value to the file; false when the disk refused.
    bool Save();
    // The text that Save writes, for a caller that writes the file itself.
    [[nodiscard]] std::string FileText() const;
    // Whether Save flushes the file to the disk before it returns (on by default).
    void setSync(bool sync) { sync_ = sync; }

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    // Where the file that could not be read at start was moved, if that happened.
    [[nodiscard]] const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

  private:
    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, std::string> values_;
    std::optional<std::filesystem::path> setAside_;
    bool sync_ = true;
};

}  // namespace engine
