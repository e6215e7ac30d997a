/*
 * Runs timed events on a worker thread while the caller of DeliverUntil blocks. Both sides share
 * one mutex and two counters: asked_ goes up with each request, and answered_ catches up once the
 * due events have run.
 */
#include "engine/platform/EventThread.hpp"

namespace engine {

EventThread::EventThread() : thread_([this] { run(); }) {}

EventThread::~EventThread() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void EventThread::Schedule(WallTime due, std::uint64_t owner, std::function<void()> fire) {
    const std::lock_guard lock(mutex_);
    // The sequence number keeps keys unique and equal times in queueing order.
    events_.emplace(Key{due, nextSeq_++}, Event{owner, std::move(fire)});
}

void EventThread::Cancel(std::uint64_t owner) {
    const std::lock_guard lock(mutex_);
    std::erase_if(events_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void EventThread::DeliverUntil(WallTime now) {
    std::unique_lock lock(mutex_);
    // Most frames have nothing due: no hand-over then.
    if (events_.empty() || events_.begin()->first.first > now) return;
    target_ = now;
    const std::uint64_t ticket = ++asked_;
    wake_.notify_one();
    done_.wait(lock, [&] { return answered_ >= ticket; });
}

void EventThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || answered_ != asked_; });
        if (stop_) return;
        while (!events_.empty() && events_.begin()->first.first <= target_) {
            auto first = events_.begin();
            std::function<void()> fire = std::move(first->second.fire);
            events_.erase(first);
            // Unlocked so that the event may itself call Schedule or Cancel; the loop then reads
            // the map afresh, so an already due event it adds fires in this same pass.
            lock.unlock();
            fire();
            lock.lock();
        }
        answered_ = asked_;
        done_.notify_all();
    }
}

}  // namespace engine
