#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of a safe write, in order; a write fault is asked before each of them.
enum class WriteStep {
    write,       // the bytes go into the temporary file
    sync,        // the temporary file is flushed to the disk
    rename,      // the temporary file replaces the target
    folderSync,  // the folder that holds the new name is flushed to the disk
    link,        // an unchanged file gets a second name instead of being written again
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

// How a safe write treats the disk.
struct WritePolicy {
    // Flush the file and its folder to the disk before reporting success. Without it a killed
    // process still leaves the old file or the new one; only a power cut may lose the write.
    bool sync = true;
    // Interrupts the steps, for tests.
    WriteFault fault;
};

// What came of reading a whole file.
enum class ReadStatus {
    ok,          // the bytes are there
    missing,     // nothing by that name
    notRegular,  // a folder, a pipe, a device: refused without reading
    tooLarge,    // more bytes than the caller allows
    failed,      // the operating system refused to open or read it
};

// A whole file read at once, or why not.
struct FileRead {
    ReadStatus status = ReadStatus::failed;
    std::string bytes;  // the contents when ok
    std::string error;  // a sentence naming the file and the cause otherwise
};

// Reads a whole regular file of at most `maxBytes` bytes. Anything else (a pipe, a device, a
// folder) is refused at once, so a stray special file can never block or flood a read.
FileRead ReadWholeFile(const std::filesystem::path& path,
                       std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Reads a whole regular file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The temporary file that a safe write of `target` fills before renaming it.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Writes `content` into the file `path`, created or truncated, flushed to the disk when
// `policy` syncs. No temporary file: for files of a folder that is itself renamed into place.
// A failure removes the half-made file; false and `error` filled.
bool WriteNewFile(const std::filesystem::path& path, std::string_view content,
                  std::string* error = nullptr, const WritePolicy& policy = {});

// Replaces `path` with `content` so that a crash or a full disk at any point leaves either
// the old file or the new one, never a torn mix: write a temporary file in the same folder
// (created as needed), sync it, rename it over the target, sync the folder. Returns false
// and fills `error` when a step fails; the old file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error = nullptr, const WritePolicy& policy = {});

// Flushes the entries of `folder` (new, renamed or removed names) to the disk; false and
// `error` filled when the system refuses.
bool SyncFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// Writes all of `bytes` to the open descriptor `fd`, going on after short writes and
// interruptions; false with errno set when the system refuses.
bool WriteAll(int fd, std::string_view bytes);

// Moves an unreadable file out of the way as "<name>.bad" (then "<name>.2.bad", ...) so it
// is kept for inspection and never overwritten. Returns the new path, or nullopt and fills
// `error` when the move failed.
std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& path,
                                                    std::string* error = nullptr);

}  // namespace engine
