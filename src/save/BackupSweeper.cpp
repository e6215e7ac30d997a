/*
 * Moves folder deletion off the caller onto one worker thread, with a mutex guarding the state
 * they share. sweep queues folders and wakes the worker, which deletes them in order and records
 * the failures. wait blocks until nothing is queued or under way.
 */
#include "save/BackupSweeper.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

namespace delve {

BackupSweeper::~BackupSweeper() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Joined with the mutex released, because run must take it again to drain the queue and
    // return.
    if (thread_.joinable()) thread_.join();
}

void BackupSweeper::sweep(const std::vector<std::filesystem::path>& folders) {
    if (folders.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        for (const std::filesystem::path& folder : folders)
            if (folder != current_ && std::ranges::find(queue_, folder) == queue_.end())
                queue_.push_back(folder);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BackupSweeper::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && current_.empty(); });
}

std::vector<std::filesystem::path> BackupSweeper::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void BackupSweeper::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Whatever is queued is deleted even when stopping: the keeping rule already let it go.
        if (queue_.empty()) return;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked so that sweep does not wait on the disk; reading current_ here is fine because
        // only this thread changes it.
        lock.unlock();
        std::error_code ec;
        std::filesystem::remove_all(current_, ec);
        lock.lock();
        if (ec) failures_.push_back(current_);
        // Cleared after the failure is stored, so takeFailures called after wait finds it.
        current_.clear();
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace delve
