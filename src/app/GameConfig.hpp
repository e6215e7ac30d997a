#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace delve {

// What a run of the game is set up with, whatever drives it (window, headless, test).
struct GameConfig {
    // The shipped content: dataset.json, the row tables, art and sound.
    std::filesystem::path contentDir;
    // Forced language ("ja", "en", "zhcn", "zhtw", "ko"), as --lang gives it.
    std::optional<std::string> forcedLang;
    // Write the legacy files instead of the save store.
    bool legacySave = false;
};

}  // namespace delve
