#pragma once

#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// The UTC wall clock everything that reads the date goes through.
class IWallClock {
  public:
    virtual ~IWallClock() = default;
    [[nodiscard]] virtual WallTime nowUtc() const = 0;
    // Told once per frame how much real time the frame stood for.
    virtual void onFrame(float /*realDelta*/) {}
};

// The machine's clock, for the window.
class SystemClock final : public IWallClock {
  public:
    [[nodiscard]] WallTime nowUtc() const override { return std::chrono::system_clock::now(); }
};

// Starts at a given time and moves only with the frames: the headless run's clock, so a
// run is the same however fast the machine is.
class SimulatedClock final : public IWallClock {
  public:
    explicit SimulatedClock(WallTime start) : now_(start) {}
    [[nodiscard]] WallTime nowUtc() const override { return now_; }
    void onFrame(float realDelta) override {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(realDelta));
    }

  private:
    WallTime now_;
};

// A clock a test sets by hand; frames do not move it.
class ManualClock final : public IWallClock {
  public:
    explicit ManualClock(WallTime start = WallTime{}) : now_(start) {}
    [[nodiscard]] WallTime nowUtc() const override { return now_; }
    void set(WallTime t) { now_ = t; }
    void advance(std::chrono::system_clock::duration d) { now_ += d; }

  private:
    WallTime now_;
};

}  // namespace engine
