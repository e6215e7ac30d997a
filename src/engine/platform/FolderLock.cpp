/*
 * Takes an exclusive flock on a file in the folder and keeps the descriptor open as the claim.
 * Acquire hands it to a move-only object, whose destructor or move assignment closes it and so
 * releases the lock; -1 marks an object that holds nothing.
 */
#include "engine/platform/FolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder,
                                              std::string& error) {
    std::error_code ec;
    // The result is not looked at here: without the folder, the open below fails and fills the
    // message.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / fileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int err = errno;
        ::close(fd);
        error = err == EWOULDBLOCK
                    ? "another Delve is already running on the data folder " + folder.string() +
                          "; close it first, or give this one its own --data-dir"
                    : "cannot lock the data folder " + folder.string() + ": " + std::strerror(err);
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
