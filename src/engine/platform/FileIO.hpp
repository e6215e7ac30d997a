#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes `content` to a temporary file beside `path`, flushes it to the disk and renames
// it over `path`, so a crash or a full disk never leaves a torn file behind.
// Returns false (and fills `error`) when anything fails; the old file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content,
                     std::string* error = nullptr);

// Moves an unreadable file out of the way as "<name>.bad" (".bad1", ".bad2" ... when
// taken) so that it is kept for inspection and never overwritten. Returns the new path.
std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& path);

}  // namespace engine
