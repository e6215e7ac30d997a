#include "engine/platform/FileIO.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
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

WriteFaultAction ask(const WriteFault& fault, WriteStep step) {
    return fault ? fault(step) : WriteFaultAction::proceed;
}

// Puts `tmp` in place of `target`. Over an existing file whose new bytes are not flushed yet, a
// plain rename makes ext4 push those bytes to the disk on the spot (its guard for programs that
// never flush), which stalls for milliseconds on a busy disk. Swapping the two names is just as
// atomic and costs nothing; the old bytes, now under the temporary name, are removed after.
bool replaceFile(const std::filesystem::path& tmp, const std::filesystem::path& target,
                 bool flushed) {
#if defined(__linux__)
    if (!flushed &&
        ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(tmp.c_str());
        return true;
    }
#endif
    return ::rename(tmp.c_str(), target.c_str()) == 0;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead out;
    // Without O_NONBLOCK opening a pipe would wait for a writer that never comes.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid()) {
        const int err = errno;
        out.status = err == ENOENT ? ReadStatus::missing : ReadStatus::failed;
        out.error =
            err == ENOENT ? path.string() + " does not exist" : osMessage("open", path, err);
        return out;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        out.error = osMessage("inspect", path, errno);
        return out;
    }
    if (!S_ISREG(info.st_mode)) {
        out.status = ReadStatus::notRegular;
        out.error = path.string() + " is not a regular file";
        return out;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        out.status = ReadStatus::tooLarge;
        out.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return out;
    }
    // The size is only a hint: the file may grow while it is read, so the limit holds throughout.
    out.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.error = osMessage("read", path, errno);
            out.bytes.clear();
            return out;
        }
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > maxBytes - out.bytes.size()) {
            out.status = ReadStatus::tooLarge;
            out.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            out.bytes.clear();
            return out;
        }
        out.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    out.status = ReadStatus::ok;
    return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    FileRead read = ReadWholeFile(path);
    if (read.status != ReadStatus::ok) return std::nullopt;
    return std::move(read.bytes);
}

bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
    const std::filesystem::path name = folder.empty() ? "." : folder;
    const Descriptor dir(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) return fail(error, osMessage("open", name, errno));
    // Some file systems cannot sync a folder at all; they keep their names by other means.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(error, osMessage("sync", name, errno));
    return true;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    return tmp;
}

bool WriteNewFile(const std::filesystem::path& path, std::string_view content, std::string* error,
                  const WritePolicy& policy) {
    const WriteFault& fault = policy.fault;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return fail(error, osMessage("create", path, errno));

    // Any failure from here on removes the half-made file; a crash leaves it behind.
    auto failed = [&](const std::string& what, int err) {
        file.close();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return fail(error, osMessage(what, path, err));
    };

    switch (ask(fault, WriteStep::write)) {
        case WriteFaultAction::crash:
            WriteAll(file.get(), content.substr(0, content.size() / 2));
            return fail(error, "write of " + path.string() + " cut short");
        case WriteFaultAction::fail:
            return failed("write", ENOSPC);
        case WriteFaultAction::proceed:
            if (!WriteAll(file.get(), content)) return failed("write", errno);
            break;
    }
    if (policy.sync) {
        switch (ask(fault, WriteStep::sync)) {
            case WriteFaultAction::crash:
                return fail(error, "sync of " + path.string() + " cut short");
            case WriteFaultAction::fail:
                return failed("sync", EIO);
            case WriteFaultAction::proceed:
                if (::fsync(file.get()) != 0) return failed("sync", errno);
                break;
        }
    }
    if (!file.close()) return failed("close", errno);
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error, const WritePolicy& policy) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path tmp = TemporaryPathFor(path);
    // A crash leaves the temporary file; the next save simply truncates it.
    if (!WriteNewFile(tmp, content, error, policy)) return false;
    auto failed = [&](const std::string& what, int err) {
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        return fail(error, osMessage(what, tmp, err));
    };
    switch (ask(policy.fault, WriteStep::rename)) {
        case WriteFaultAction::crash:
            return fail(error, "rename of " + tmp.string() + " cut short");
        case WriteFaultAction::fail:
            return failed("rename", EIO);
        case WriteFaultAction::proceed:
            if (!replaceFile(tmp, path, policy.sync)) return failed("rename", errno);
            break;
    }
    if (!policy.sync) return true;
    // The rename is done; a refused folder sync leaves the new file but is still reported.
    switch (ask(policy.fault, WriteStep::folderSync)) {
        case WriteFaultAction::crash:
            return fail(error, "sync of " + path.parent_path().string() + " cut short");
        case WriteFaultAction::fail:
            return fail(error, osMessage("sync", path.parent_path(), EIO));
        case WriteFaultAction::proceed:
            break;
    }
    return SyncFolder(path.parent_path(), error);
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

bool WriteAll(int fd, std::string_view bytes) {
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

}  // namespace engine
