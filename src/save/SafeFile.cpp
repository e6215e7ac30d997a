#include "save/SafeFile.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace delve {
namespace {

SaveError osError(const std::string& what, const std::filesystem::path& path, int err) {
    return {SaveErrorKind::ioError,
            "could not " + what + " " + path.string() + ": " + std::strerror(err)};
}

}  // namespace

SaveStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               const WriteFault& fault) {
    std::string error;
    if (engine::WriteFileAtomic(target, bytes, &error, fault)) return {};
    return SaveError{SaveErrorKind::ioError, error};
}

SaveResult<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (ec) return osError("look for", path, ec.value());
        return SaveError{SaveErrorKind::missingFile, path.string() + " does not exist"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return osError("open", path, errno);
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes)
            return SaveError{SaveErrorKind::ioError, path.string() + " is larger than " +
                                                         std::to_string(maxBytes) + " bytes"};
    }
    if (in.bad()) return osError("read", path, errno);
    return bytes;
}

}  // namespace delve
