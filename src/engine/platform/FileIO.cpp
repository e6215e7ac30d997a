#include "engine/platform/FileIO.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

bool fail(std::string* error, const std::string& what) {
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content,
                     std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path tmp = path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "cannot create " + tmp.string());
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(error, "cannot write " + tmp.string());
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        fail(error, "cannot flush " + tmp.string());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        fail(error, "cannot replace " + path.string());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& path) {
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        std::filesystem::path target = path.string() + ".bad" + (i == 0 ? "" : std::to_string(i));
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace engine
