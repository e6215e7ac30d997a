#pragma once

#include <cstdint>

#include "engine/time/Time.hpp"

namespace delve {

// A pending wait on game or real time. Like a routine's wait, it counts from the frame
// after the one that armed it, so waiting 0.2 s at 30 frames per second ends 6 frames on.
class Countdown {
  public:
    enum class Clock { game, real };

    explicit Countdown(Clock clock = Clock::game) : clock_(clock) {}

    // Starts (or restarts) a wait of `seconds`.
    void Arm(const engine::Time& time, double seconds) {
        due_ = now(time) + seconds;
        armedFrame_ = time.frameCount;
        armed_ = true;
    }
    // Drops the wait.
    void Clear() { armed_ = false; }
    [[nodiscard]] bool armed() const { return armed_; }
    // True once, on the first frame at which the wait is over; the wait is then dropped.
    bool Fire(const engine::Time& time) {
        if (!armed_ || time.frameCount <= armedFrame_) return false;
        // Frame steps are floats summed in double; a hair's tolerance keeps whole-frame
        // waits from slipping a frame.
        if (now(time) + 1e-6 < due_) return false;
        armed_ = false;
        return true;
    }
    // Seconds since the wait was armed.
    [[nodiscard]] double elapsed(const engine::Time& time, double seconds) const {
        return now(time) - (due_ - seconds);
    }

  private:
    [[nodiscard]] double now(const engine::Time& time) const {
        return clock_ == Clock::game ? time.time : time.unscaledTime;
    }

    Clock clock_;
    double due_ = 0.0;
    std::int64_t armedFrame_ = 0;
    bool armed_ = false;
};

}  // namespace delve
