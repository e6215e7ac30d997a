#include "save/SaveWriter.hpp"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace delve {

SaveWriter::SaveWriter() : thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::submit(Work work, Done done) {
    {
        const std::scoped_lock lock(mutex_);
        pending_ = Job{std::move(work), std::move(done)};
    }
    wake_.notify_one();
}

void SaveWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !writing_ && !pending_; });
}

void SaveWriter::deliver() {
    std::vector<Outcome> finished;
    {
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
    }
    for (const Outcome& outcome : finished)
        if (outcome.done) outcome.done(outcome.status);
}

void SaveWriter::run() {
#if defined(__linux__)
    // Woken by a hand-off, the writer would otherwise take the frame's processor on a busy
    // machine and keep the frame waiting until it blocks on the disk; as a batch thread (its
    // flush helpers too) it has the same share of the processor but runs when the frame
    // gives way. Refused, it simply stays an ordinary thread.
    const sched_param batch{};
    (void)pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_; });
        if (!pending_) return;
        Job job = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        SaveStatus status = job.work();
        lock.lock();
        writing_ = false;
        finished_.push_back({std::move(job.done), std::move(status)});
        if (!pending_) idle_.notify_all();
    }
}

}  // namespace delve
