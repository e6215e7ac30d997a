#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/platform/Clock.hpp"

namespace engine {

// A thread of its own that delivers timed events, the way a device service calls back
// from its own thread. It runs in step with the frames: events fire only inside
// DeliverUntil, while the main thread waits for them, so a run with a simulated clock
// sees every event at the same frame however fast the machine is, and nothing the main
// thread does between frames races with a delivery.
class EventThread {
  public:
    EventThread();
    ~EventThread();
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;

    // Queues `fire` to run on the thread once the time reaches `due`, after every event
    // queued before it for the same time. `owner` groups events for Cancel.
    void Schedule(WallTime due, std::uint64_t owner, std::function<void()> fire);
    // Drops the events of `owner` that have not fired.
    void Cancel(std::uint64_t owner);
    // Fires every event due by `now` on the thread and returns once they have run.
    void DeliverUntil(WallTime now);
    // The thread the events run on.
    [[nodiscard]] std::thread::id id() const { return thread_.get_id(); }

  private:
    struct Event {
        std::uint64_t owner;
        std::function<void()> fire;
    };
    using Key = std::pair<WallTime, std::uint64_t>;

    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::map<Key, Event> events_;
    std::uint64_t nextSeq_ = 0;
    WallTime target_{};
    std::uint64_t asked_ = 0;
    std::uint64_t answered_ = 0;
    bool stop_ = false;
    // Last, so everything it reads exists before it starts.
    std::thread thread_;
};

}  // namespace engine
