#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Claims a folder for this process alone for as long as the object lives, through a lock on
// a small file inside it. The system drops the claim when the process ends, however it ends,
// so a crash never leaves the folder locked.
class FolderLock {
  public:
    // Name of the lock file in the folder.
    static constexpr const char* fileName = "delve.lock";

    // Claims `folder` (created as needed); nullopt and `error` filled when another process
    // holds it or the lock file cannot be made.
    static std::optional<FolderLock> Acquire(const std::filesystem::path& folder,
                                             std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace engine
