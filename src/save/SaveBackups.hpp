#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Clock.hpp"

namespace delve {

// One earlier save, kept whole in a folder of its own beside the live one.
struct SaveBackup {
    std::filesystem::path folder;  // the folder holding its files
    std::uint64_t number = 0;      // order of making: higher is newer, whatever the clock did
    engine::WallTime retiredAt;    // when a newer save took its place
};

// The folder name of backup `number` retired at `t`, such as "000042-20250102T134500Z", so
// that a listing sorts by age and a person can read when it was made.
std::string backupName(std::uint64_t number, engine::WallTime t);

// The backup a folder name stands for, or nullopt when the name is not one of ours.
std::optional<SaveBackup> parseBackupName(const std::filesystem::path& folder);

// The backups under `root`, newest first; anything else there is ignored.
std::vector<SaveBackup> listBackups(const std::filesystem::path& root);

// Which of `newestFirst` to delete so that what stays is the `latest` newest and, for each of
// the last `days` days before `now`, the newest of that day.
std::vector<SaveBackup> backupsToDrop(const std::vector<SaveBackup>& newestFirst,
                                      engine::WallTime now, std::size_t latest, int days);

}  // namespace delve
