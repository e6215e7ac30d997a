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

// Owns a POSIX file descriptor for the length of one write.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now so that a late write error (reported by close) is not lost.
    bool close() {
        if (fd_ < 0) return true;
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool fail(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
}

std::string osMessage(const std::string& what, const std::filesystem::path& path, int err) {
    return "could not " + what + " " + path.string() + ": " + std::strerror(err);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; without it a power cut may bring back the old name.
void syncFolder(const std::filesystem::path& folder) {
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

WriteFaultAction ask(const WriteFault& fault, WriteStep step) {
    return fault ? fault(step) : WriteFaultAction::proceed;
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

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    return tmp;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error, const WriteFault& fault) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path tmp = TemporaryPathFor(path);
    Descriptor file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return fail(error, osMessage("create", tmp, errno));

    // Any failure from here on removes the half-made temporary file; a crash leaves it, and
    // the next save simply truncates it.
    auto failed = [&](const std::string& what, int err) {
        file.close();
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        return fail(error, osMessage(what, tmp, err));
    };

    switch (ask(fault, WriteStep::write)) {
        case WriteFaultAction::crash:
            writeAll(file.get(), content.substr(0, content.size() / 2));
            return fail(error, "write of " + tmp.string() + " cut short");
        case WriteFaultAction::fail:
            return failed("write", ENOSPC);
        case WriteFaultAction::proceed:
            if (!writeAll(file.get(), content)) return failed("write", errno);
            break;
    }
    switch (ask(fault, WriteStep::sync)) {
        case WriteFaultAction::crash:
            return fail(error, "sync of " + tmp.string() + " cut short");
        case WriteFaultAction::fail:
            return failed("sync", EIO);
        case WriteFaultAction::proceed:
            if (::fsync(file.get()) != 0) return failed("sync", errno);
            break;
    }
    if (!file.close()) return failed("close", errno);
    switch (ask(fault, WriteStep::rename)) {
        case WriteFaultAction::crash:
            return fail(error, "rename of " + tmp.string() + " cut short");
        case WriteFaultAction::fail:
            return failed("rename", EIO);
        case WriteFaultAction::proceed:
            if (::rename(tmp.c_str(), path.c_str()) != 0) return failed("rename", errno);
            break;
    }
    syncFolder(path.parent_path().empty() ? "." : path.parent_path());
    return true;
}

std::optional<std::filesystem::path> QuarantineFile(const std::filesystem::path& path,
                                                    std::string* error) {
    // Older damaged copies stay: each new one takes the next free number.
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += "." + std::to_string(n) + ".bad";
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        if (error != nullptr) *error = ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
