#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "save/save_result.hpp"

namespace delve {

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

// The temporary file that a safe write of `target` fills before renaming it.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// Replaces the file `target` with `bytes` so that a crash or a full disk at any point leaves
// either the old file or the new one, never a torn mix: write a temporary file in the same
// folder, sync it, rename it over the target, sync the folder. The folder must exist.
SaveStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               const WriteFault& fault = {});

// Reads the whole file; a missing file is SaveErrorKind::missingFile, a file larger than
// `maxBytes` an ioError, so a damaged or foreign file cannot make the game read without end.
SaveResult<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace delve
