#pragma once

#include <cstdint>
#include <functional>

#include "engine/time/Owner.hpp"
#include "engine/tween/Ease.hpp"

namespace engine::tween {

// The moving part behind a Tween handle: a timeline of `delay` + `duration` seconds that
// renders itself at a position and fires its callbacks as it passes them. Time moves on
// only through GoTo, driven by the scene's TweenSystem or by a parent sequence.
class TweenCore {
  public:
    explicit TweenCore(Owner owner) : target(owner) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Places the tween `elapsed` seconds after its beginning (its delay included): starts
    // it once the delay is over, renders it, completes it at the end.
    void GoTo(double elapsed);
    // Moves it on by `delta` seconds.
    void Advance(double delta) { GoTo(elapsed_ + delta); }
    // Jumps to the end, running every step and callback still ahead, then OnComplete.
    void Complete();
    // Stops where it stands; nothing further runs.
    void Kill() { state_ = State::Killed; }

    // Still running: neither completed nor killed.
    [[nodiscard]] bool active() const { return state_ == State::Playing; }
    // Reached its end (played out or completed by hand).
    [[nodiscard]] bool completed() const { return state_ == State::Completed; }
    // Past its delay: the start values are read and OnStart has run.
    [[nodiscard]] bool started() const { return started_; }
    // Seconds of movement, without the delay.
    [[nodiscard]] double duration() const { return duration_; }
    // The room it takes in a sequence: delay plus duration.
    [[nodiscard]] double span() const { return delay + duration_; }
    // Seconds it has been playing, delay included.
    [[nodiscard]] double elapsed() const { return elapsed_; }

    // The object the tween belongs to; it dies silently when that object is destroyed.
    Owner target;
    // Seconds before it starts moving.
    double delay = 0.0;
    // Progress curve; sequences set Linear.
    Ease ease = Ease::OutQuad;
    // Runs on real time instead of game time (ignored inside a sequence).
    bool unscaled = false;
    // Rounds the values it sets to whole units.
    bool snapping = false;
    // Runs once when it starts moving.
    std::function<void()> onStart;
    // Runs once when it reaches its end; never after a kill.
    std::function<void()> onComplete;
    // The sequence this tween was placed in; such a tween moves only with it.
    TweenCore* parent = nullptr;
    // The frame it was made in; it starts moving in the frame after.
    std::int64_t createdFrame = 0;

  protected:
    // Reads the start values, when the tween starts after its delay.
    virtual void startup() {}
    // Shows the tween `position` seconds into its movement (0..duration).
    virtual void render(double position) = 0;
    // Linear progress 0..1 of `position`, eased.
    [[nodiscard]] float eased(double position) const;

    double duration_ = 0.0;

  private:
    enum class State { Playing, Completed, Killed };

    State state_ = State::Playing;
    double elapsed_ = 0.0;
    bool started_ = false;
};

}  // namespace engine::tween
