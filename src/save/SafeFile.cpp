/*
 * Passes file writes and reads to the engine and turns its outcomes into the save code's result
 * types, keeping the engine's error text as the message.
 */
#include "save/SafeFile.hpp"

namespace delve {

SaveStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               const WritePolicy& policy) {
    std::string error;
    if (engine::WriteFileAtomic(target, bytes, &error, policy)) return {};
    return SaveError{SaveErrorKind::ioError, error};
}

SaveResult<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    engine::FileRead read = engine::ReadWholeFile(path, maxBytes);
    switch (read.status) {
        case engine::ReadStatus::ok:
            return std::move(read.bytes);
        case engine::ReadStatus::missing:
            return SaveError{SaveErrorKind::missingFile, read.error};
        case engine::ReadStatus::notRegular:
            return SaveError{SaveErrorKind::notRegularFile, read.error};
        case engine::ReadStatus::tooLarge:
        case engine::ReadStatus::failed:
            break;
    }
    // tooLarge and failed break out of the switch to here: they share ioError, and only the
    // message can tell them apart.
    return SaveError{SaveErrorKind::ioError, read.error};
}

}  // namespace delve
