#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of a safe write, in order; a write fault is asked before each of them.
enum class WriteStep {
    write,   // the bytes go into the temporary file
    sync,    // the temporary file is flushed to the disk
    rename,  // the temporary file replaces the target
};

// What a write fault makes of a step.
enum class WriteFaultAction {
    proceed,  // the step runs normally
    crash,    // the process dies here: a write stops half-way, nothing is cleaned up
    fail,     // the operating system refuses the step, as with a full disk
};

// Decides the fate of each step; tests use it to stand in for a crash or a full disk. An
// empty function lets every step proceed.
using WriteFault = std::function<WriteFaultAction(WriteStep)>;

// Reads a whole file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The temporary file that a safe write of `target` fills before renaming it.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Replaces `path` with `content` so that a crash or a full disk at any point leaves either
// the old file or the new one, never a torn mix: write a temporary file in the same folder
// (created as needed), sync it, rename it over the target, sync the folder. Returns false
// and fills `error` when a step fails; the old file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error = nullptr, const WriteFault& fault = {});

// Moves an unreadable file out of the way as "<name>.bad" (then "<name>.2.bad", ...) so it
// is kept for inspection and never overwritten. Returns the new path, or nullopt and fills
// `error` when the move failed.
std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& path,
                                                    std::string* error = nullptr);

}  // namespace engine
