#include "engine/tween/TweenCore.hpp"

namespace engine::tween {

namespace {

// Float frame times rarely add up exactly: thirty frames of 1/30 s are one second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void TweenCore::GoTo(double elapsed) {
    if (!active()) return;
    if (!target.alive()) {
        Kill();
        return;
    }
    elapsed_ = elapsed;
    if (elapsed_ + kTimeSlack < delay) return;
    if (!started_) {
        started_ = true;
        startup();
        if (onStart) onStart();
        if (!active()) return;
    }
    const double position = elapsed_ - delay;
    if (position + kTimeSlack < duration_) {
        render(position);
        return;
    }
    render(duration_);
    if (!active()) return;  // a callback on the way completed or killed it
    state_ = State::Completed;
    if (onComplete) onComplete();
}

void TweenCore::Complete() {
    GoTo(delay + duration_);
}

float TweenCore::eased(double position) const {
    if (duration_ <= 0.0) return 1.0f;
    return Evaluate(ease, static_cast<float>(position / duration_));
}

}  // namespace engine::tween
