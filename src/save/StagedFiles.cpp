/*
 * Puts the files of a save on disk in two phases. Writing and linking leave descriptors open in a
 * pending list, and finishing flushes them all in parallel with the folder, then closes them.
 * Before each write, link or flush the policy's fault may be asked to let the step run, fail it or
 * mimic a crash, which lets interrupted saves be played through. After an error the descriptors
 * still open stay in the list until the destructor closes them.
 */
#include "save/StagedFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace delve {
namespace {

// Takes the error number as an argument so that a simulated failure can pass one of its own, such
// as ENOSPC, and read like a real one.
SaveError stagedOsError(const std::string& what, const std::filesystem::path& path, int err) {
    return {SaveErrorKind::ioError,
            "could not " + what + " " + path.string() + ": " + std::strerror(err)};
}

SaveError cutShort(const std::string& what, const std::filesystem::path& path) {
    return {SaveErrorKind::ioError, what + " of " + path.string() + " cut short"};
}

// The error of a flush the fault stopped, or nothing when it lets the flush run.
std::optional<SaveError> stoppedAt(WriteFaultAction action, const char* what,
                                   const std::filesystem::path& path) {
    switch (action) {
        case WriteFaultAction::crash:
            return cutShort(what, path);
        case WriteFaultAction::fail:
            return stagedOsError(what, path, EIO);
        case WriteFaultAction::proceed:
            break;
    }
    return std::nullopt;
}

}  // namespace

StagedFiles::StagedFiles(WritePolicy policy) : policy_(std::move(policy)) {}

// Closes what an unfinished save left open, without flushing it; after a successful finish() the
// list is already empty.
StagedFiles::~StagedFiles() {
    closeAll();
}

// Without a fault function every step proceeds. A crash is remembered for good, so crashed() still
// tells it from a plain failure after the error has been returned.
WriteFaultAction StagedFiles::ask(WriteStep step) {
    const WriteFaultAction action = policy_.fault ? policy_.fault(step) : WriteFaultAction::proceed;
    if (action == WriteFaultAction::crash) crashed_ = true;
    return action;
}

void StagedFiles::closeAll() {
    // finish() sets a descriptor to -1 once it has dealt with it. Closing that number again could
    // hit an unrelated file that has since been given it.
    for (Pending& file : pending_)
        if (file.fd >= 0) ::close(file.fd);
    pending_.clear();
}

SaveStatus StagedFiles::write(const std::filesystem::path& path, std::string_view bytes) {
    // Opened without O_TRUNC on purpose: the file may be a hard link shared with another save, and
    // truncating it before the link count is known would empty that save's copy too.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return stagedOsError("create", path, errno);
    struct stat info {};
    // A count that cannot be read is treated like a shared file, the cautious choice, as
    // overwriting in place is right only for a file with a single name.
    if (::fstat(fd, &info) != 0 || info.st_nlink > 1) {
        // Shared with another save: that one keeps its bytes, this name gets a file of its own.
        ::close(fd);
        if (::unlink(path.c_str()) != 0) return stagedOsError("replace", path, errno);
        // O_EXCL makes the open fail if the name exists again, so the bytes can only go into a
        // newly made file.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return stagedOsError("create", path, errno);
    }
    // Listed before any byte is written, so that every later return leaves the descriptor to be
    // closed by the destructor.
    pending_.push_back({fd, path});
    switch (ask(WriteStep::write)) {
        case WriteFaultAction::crash:
            // Leaves a torn file behind, as a crash midway might: of 101 bytes the first 50 are
            // written, and a longer old file keeps its tail because the truncation below is not
            // reached.
            engine::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
            return cutShort("write", path);
        case WriteFaultAction::fail:
            return stagedOsError("write", path, ENOSPC);
        case WriteFaultAction::proceed:
            break;
    }
    if (!engine::WriteAll(fd, bytes)) return stagedOsError("write", path, errno);
    // Cuts what is left of longer old bytes; at the same length it frees nothing.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return stagedOsError("write", path, errno);
    return {};
}

SaveStatus StagedFiles::link(const std::filesystem::path& from, const std::filesystem::path& to,
                             bool flush) {
    // Asked before the link is made, so a simulated crash or failure leaves no new name.
    switch (ask(WriteStep::link)) {
        case WriteFaultAction::crash:
            return cutShort("link", to);
        case WriteFaultAction::fail:
            return stagedOsError("link", to, EMLINK);
        case WriteFaultAction::proceed:
            break;
    }
    if (::link(from.c_str(), to.c_str()) != 0) return stagedOsError("link", to, errno);
    // Without a flush to come there is no reason to hold the file open, so nothing joins the
    // pending list.
    if (!flush || !policy_.sync) return {};
    // Reading access is enough: the flush applies to the file itself, not to what was written
    // through this descriptor.
    const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return stagedOsError("open", to, errno);
    pending_.push_back({fd, to});
    return {};
}

// Asks the fault about all the steps first and only then starts the real flushes, so a simulated
// stop means that none of them ran.
SaveStatus StagedFiles::flushAll(const std::filesystem::path& folder) {
    // The fault meets the steps in the order a flush of one after another would.
    for (const Pending& file : pending_)
        if (auto stopped = stoppedAt(ask(WriteStep::sync), "sync", file.path)) return *stopped;
    if (auto stopped = stoppedAt(ask(WriteStep::folderSync), "sync the folder", folder))
        return *stopped;

    // Job i < size flushes file i (its name lasts by the flush of the folder); the last job
    // flushes the folder.
    const std::size_t jobs = pending_.size() + 1;
    // One slot per job, sized before any thread starts; each job writes only its own slot, so no
    // lock is needed.
    std::vector<std::string> errors(jobs);
    auto flush = [&](std::size_t i) {
        if (i == pending_.size()) {
            (void)engine::SyncFolder(folder, &errors[i]);
        } else if (::fdatasync(pending_[i].fd) != 0) {
            errors[i] = stagedOsError("sync", pending_[i].path, errno).message;
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(jobs - 1);
        // Job 0 runs on the calling thread. With three files there are four jobs and three
        // helpers; with none, job 0 is the folder and no helper starts.
        for (std::size_t i = 1; i < jobs; ++i)
            helpers.emplace_back(flush, i);
        // The block around this ends by joining the helpers, as a jthread does when destroyed, so
        // every slot is final before the errors are read.
        flush(0);
    }
    // Reports the first error by job number, not by time, so a file's error comes before the
    // folder's; further ones are dropped.
    for (std::string& error : errors)
        if (!error.empty()) return SaveError{SaveErrorKind::ioError, std::move(error)};
    return {};
}

SaveStatus StagedFiles::finish(const std::filesystem::path& folder) {
    // Flushing has to precede closing, since it works on the open descriptors.
    if (policy_.sync) {
        if (SaveStatus flushed = flushAll(folder); !flushed.ok()) return flushed;
    }
    for (Pending& file : pending_) {
        const int fd = file.fd;
        // Cleared before the close because Linux releases the descriptor even when close reports
        // an error; the destructor must not close it a second time.
        file.fd = -1;
        // A late write error shows only here.
        if (::close(fd) != 0) return stagedOsError("close", file.path, errno);
    }
    // Leaves the object ready to take further files.
    pending_.clear();
    return {};
}

}  // namespace delve
