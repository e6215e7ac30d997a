#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "save/SafeFile.hpp"
#include "save/SaveResult.hpp"

namespace delve {

// The files of a whole save as they are put together in its staging folder. Every file is
// written in full first and flushed only at the end, all of them and the folder at the same
// time: the disk then does the work of their flushes at once, not one after another.
class StagedFiles {
  public:
    // Files written as `policy` says: flushed when it syncs, interrupted by its fault.
    explicit StagedFiles(WritePolicy policy);
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    // Makes the file `path` hold `bytes`. A file already there is overwritten where it lies,
    // unless it has another name too (it is then replaced): deleting or truncating a file
    // flushed not long ago waits on the disk's journal.
    SaveStatus write(const std::filesystem::path& path, std::string_view bytes);
    // Gives the file `from` the second name `to`, flushed with the others when `flush` says
    // so (its bytes may not have reached the disk yet). A refusal leaves nothing at `to`; the
    // caller may then write the bytes instead.
    SaveStatus link(const std::filesystem::path& from, const std::filesystem::path& to, bool flush);
    // Flushes every file that needs it and `folder`, which holds their names (when the policy
    // syncs), and closes the files.
    SaveStatus finish(const std::filesystem::path& folder);
    // Whether the fault stood in for a crash at one of the steps.
    [[nodiscard]] bool crashed() const { return crashed_; }

  private:
    // An open file waiting for its flush.
    struct Pending {
        int fd = -1;
        std::filesystem::path path;
    };

    WriteFaultAction ask(WriteStep step);
    SaveStatus flushAll(const std::filesystem::path& folder);
    void closeAll();

    WritePolicy policy_;
    std::vector<Pending> pending_;
    bool crashed_ = false;
};

}  // namespace delve
