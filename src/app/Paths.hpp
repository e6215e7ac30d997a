#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace delve {

// The per-user data folder: --data-dir when given, else the desktop's application data
// folder (~/.local/share/delve/Delve, the same folder the window uses).
std::filesystem::path UserDataDir(const std::optional<std::string>& override);

// The folder of the shipped content (dataset.json, tables, art, sound): DELVE_DATA when
// set, else data/ beside or above the executable, else the source tree's data/.
std::filesystem::path ContentDir(const std::filesystem::path& executable);

}  // namespace delve
