#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/FileIO.hpp"
#include "save/SaveResult.hpp"

namespace delve {

// The write steps and faults are the engine's; the save classes take them as they are.
using engine::WriteFault;
using engine::WriteFaultAction;
using engine::WritePolicy;
using engine::WriteStep;

// The temporary file that a safe write of `target` fills before renaming it.
inline std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    return engine::TemporaryPathFor(target);
}

// Replaces the file `target` with `bytes` so that a crash or a full disk at any point leaves
// either the old file or the new one, never a torn mix: write a temporary file in the same
// folder, sync it, rename it over the target, sync the folder (the syncs as `policy` says).
SaveStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               const WritePolicy& policy = {});

// Reads the whole file; a missing file is SaveErrorKind::missingFile, a pipe, device or
// folder notRegularFile (refused without reading), a file larger than `maxBytes` an ioError,
// so a damaged or foreign file cannot make the game wait or read without end.
SaveResult<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace delve
