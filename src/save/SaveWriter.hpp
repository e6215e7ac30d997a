#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "save/SaveResult.hpp"

namespace delve {

// Writes saves on a thread of its own, so that the frame never waits for the disk. Only the
// newest save matters: one handed over while another waits replaces it, and the writer
// never runs two at once, so an older save can never land after a newer one.
class SaveWriter {
  public:
    // The writing of one save, run on the writer's thread.
    using Work = SaveWork;
    // Told what became of a save, on the thread that calls deliver().
    using Done = SaveDone;

    SaveWriter();
    // Finishes the save in hand and the one waiting, so that leaving the game loses nothing.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues `work`, replacing a save that has not started; `done` hears how it went.
    void submit(Work work, Done done);
    // Returns once nothing is being written or waiting to be.
    void waitIdle();
    // Tells every finished save's `done` what became of it, oldest first.
    void deliver();

  private:
    struct Job {
        Work work;
        Done done;
    };
    struct Outcome {
        Done done;
        SaveStatus status;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Outcome> finished_;
    // Last, so that it starts once everything it reads is in place.
    std::thread thread_;
};

}  // namespace delve
