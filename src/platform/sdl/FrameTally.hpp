#pragma once

#include <chrono>
#include <csignal>

#include "engine/platform/HeldSignals.hpp"

namespace engine {
class Log;
}

namespace delve::sdl {

// Counts the frames the window draws. Sent SIGUSR1, the window logs how many it has drawn
// and how much CPU the drawing thread has spent, so a measurement divides by the frames
// really drawn instead of assuming the frame rate. While the object lives SIGUSR1 is held
// back for the calling thread and every thread it starts, as it would otherwise end the
// process; it is let through again when the object goes.
class FrameTally {
  public:
    FrameTally() = default;
    FrameTally(const FrameTally&) = delete;
    FrameTally& operator=(const FrameTally&) = delete;
    ~FrameTally();

    // Counts one drawn frame; every few frames answers a request that came meanwhile with
    // "[FrontEnd] N frames drawn in S s; the main thread spent C ms of CPU".
    void Drawn(engine::Log& log);
    [[nodiscard]] long frames() const { return frames_; }

  private:
    engine::HeldSignals requests_{SIGUSR1};
    long frames_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace delve::sdl
