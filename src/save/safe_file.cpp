/*
 * Writes a file by filling a temporary sibling, flushing it and renaming it over the target, and
 * reads a file whole up to a size limit. Descriptor closes the temporary file on whichever path
 * leaves the write, and before the write, sync and rename steps the caller's fault hook is asked
 * whether to run the step, fail it or stop as a crash would. The order matters: the bytes must be
 * on disk before the rename makes them visible under the target's name, and the folder is synced
 * last. Errors come back as SaveError values built from errno.
 */
#include "save/safe_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace delve {
namespace {

// Owns a POSIX file descriptor for the length of one write.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now so that a late write error (reported by close) is not lost.
    bool close() {
        if (fd_ < 0) return true;
        int fd = fd_;
        // Cleared before the call, so the destructor cannot close the number again after another
        // open has reused it.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Takes `err` as a value because clean-up calls made before the message is built may change errno.
SaveError osError(const std::string& what, const std::filesystem::path& path, int err) {
    return {SaveErrorKind::ioError,
            "could not " + what + " " + path.string() + ": " + std::strerror(err)};
}

// Returns false with errno still set by the failed write, which the caller reads for its message.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part: if 60 of 100 bytes went out, the next pass sends the remaining
        // 40.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; without it a power cut may bring back the old name.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: by now the rename has succeeded, so a failure here is not reported.
    if (dir.valid()) ::fsync(dir.get());
}

WriteFaultAction ask(const WriteFault& fault, WriteStep step) {
    // Calling an empty std::function would throw, hence the test.
    return fault ? fault(step) : WriteFaultAction::proceed;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path tmp = target;
    // += adds to the file name itself, so "run.kvs" becomes "run.kvs.tmp"; staying in the same
    // folder keeps the rename within one file system.
    tmp += ".tmp";
    return tmp;
}

SaveStatus writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               const WriteFault& fault) {
    const std::filesystem::path tmp = temporaryPathFor(target);
    Descriptor file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return osError("create", tmp, errno);

    // Any failure from here on removes the half-made temporary file; a crash leaves it, and
    // the next save simply truncates it.
    auto failed = [&](const std::string& what, int err) -> SaveStatus {
        file.close();
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        return osError(what, tmp, err);
    };

    switch (ask(fault, WriteStep::write)) {
        case WriteFaultAction::crash:
            // Leaves half the bytes in the temporary file, 50 of 100, and returns without
            // `failed`, so the file stays behind as after a real crash. The target is untouched.
            writeAll(file.get(), bytes.substr(0, bytes.size() / 2));
            return SaveError{SaveErrorKind::ioError, "write of " + tmp.string() + " cut short"};
        case WriteFaultAction::fail:
            return failed("write", ENOSPC);
        case WriteFaultAction::proceed:
            if (!writeAll(file.get(), bytes)) return failed("write", errno);
            break;
    }
    switch (ask(fault, WriteStep::sync)) {
        case WriteFaultAction::crash:
            return SaveError{SaveErrorKind::ioError, "sync of " + tmp.string() + " cut short"};
        case WriteFaultAction::fail:
            return failed("sync", EIO);
        case WriteFaultAction::proceed:
            // Without this flush the rename could reach the disk before the data, leaving the
            // target's name on an incomplete file.
            if (::fsync(file.get()) != 0) return failed("sync", errno);
            break;
    }
    if (!file.close()) return failed("close", errno);
    switch (ask(fault, WriteStep::rename)) {
        case WriteFaultAction::crash:
            return SaveError{SaveErrorKind::ioError, "rename of " + tmp.string() + " cut short"};
        case WriteFaultAction::fail:
            return failed("rename", EIO);
        case WriteFaultAction::proceed:
            // POSIX rename replaces an existing target in one step, so a reader finds either the
            // old file or the new one.
            if (::rename(tmp.c_str(), target.c_str()) != 0) return failed("rename", errno);
            break;
    }
    // A bare file name has an empty parent path, which cannot be opened; "." names the current
    // folder instead.
    syncFolder(target.parent_path().empty() ? "." : target.parent_path());
    return {};
}

SaveResult<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Failing to find out whether the file exists is an ioError, kept apart from a file known
        // to be missing.
        if (ec) return osError("look for", path, ec.value());
        return SaveError{SaveErrorKind::missingFile, path.string() + " does not exist"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return osError("open", path, errno);
    std::string bytes;
    char buffer[4096];
    // The last block usually ends early and fails the read, yet gcount still tells how many bytes
    // arrived. A 5000-byte file gives 4096, then 904, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each block, so at most one buffer beyond the limit is held in memory. A
        // file of exactly maxBytes passes.
        if (bytes.size() > maxBytes)
            return SaveError{SaveErrorKind::ioError, path.string() + " is larger than " +
                                                         std::to_string(maxBytes) + " bytes"};
    }
    if (in.bad()) return osError("read", path, errno);
    return bytes;
}

}  // namespace delve
