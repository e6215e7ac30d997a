#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace delve {

// Deletes the backups that are no longer kept on a thread of its own, so that a save never
// waits for the file system to free their files.
class BackupSweeper {
  public:
    BackupSweeper() = default;
    BackupSweeper(const BackupSweeper&) = delete;
    BackupSweeper& operator=(const BackupSweeper&) = delete;
    // Finishes the deletions handed over, then stops.
    ~BackupSweeper();

    // Queues `folders` for deletion; one already queued or being deleted is not queued again.
    void sweep(const std::vector<std::filesystem::path>& folders);
    // Returns once every folder handed over is gone or could not be deleted.
    void wait();
    // The folders that could not be deleted since the last call.
    std::vector<std::filesystem::path> takeFailures();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::filesystem::path> queue_;
    std::filesystem::path current_;  // the folder being deleted, empty when idle
    std::vector<std::filesystem::path> failures_;
    bool stop_ = false;
    // Started by the first sweep: most runs never drop a backup.
    std::thread thread_;
};

}  // namespace delve
