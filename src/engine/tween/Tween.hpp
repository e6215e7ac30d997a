#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/SequenceCore.hpp"
#include "engine/tween/TweenCore.hpp"

namespace engine::tween {

// The settings and controls shared by tweens and sequences. Setters chain and belong
// right after creation, before the tween first moves; on an empty or finished handle
// every call does nothing.
template <class Self>
class TweenControl {
  public:
    // Progress curve (tweens default to OutQuad, sequences to Linear).
    Self& SetEase(Ease ease) {
        return set([&](TweenCore& c) { c.ease = ease; });
    }
    // Seconds to wait before moving; the start values are read after it.
    Self& SetDelay(float seconds) {
        return set([&](TweenCore& c) { c.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    // True: runs on real time, unaffected by the time scale. False (default): game time.
    Self& SetUpdate(bool unscaled) {
        return set([&](TweenCore& c) { c.unscaled = unscaled; });
    }
    // Rounds the values it sets to whole units.
    Self& SetSnapping(bool on) {
        return set([&](TweenCore& c) { c.snapping = on; });
    }
    // Makes the tween die silently with `target` instead of its current owner.
    Self& SetTarget(Owner target) {
        return set([&](TweenCore& c) { c.target = target; });
    }
    // Runs when the tween starts moving, after its delay.
    Self& OnStart(std::function<void()> fn) {
        return set([&](TweenCore& c) { c.onStart = std::move(fn); });
    }
    // Runs when it reaches its end, played out or completed; never when killed.
    Self& OnComplete(std::function<void()> fn) {
        return set([&](TweenCore& c) { c.onComplete = std::move(fn); });
    }

    // Stops it where it stands, skipping what is left; with `complete`, Complete() instead.
    void Kill(bool complete = false) {
        if (!core_) return;
        if (complete) {
            core_->Complete();
        } else {
            core_->Kill();
        }
    }
    // Jumps to the end: the values reach their targets and every callback still ahead
    // runs, in order, then OnComplete.
    void Complete() {
        if (core_) core_->Complete();
    }

    // Running: neither completed nor killed (nor dead with its target).
    [[nodiscard]] bool isActive() const {
        return core_ && core_->active() && core_->target.alive();
    }
    // Reached its end.
    [[nodiscard]] bool isComplete() const { return core_ && core_->completed(); }
    // Seconds of movement, without the delay.
    [[nodiscard]] float duration() const {
        return core_ ? static_cast<float>(core_->duration()) : 0.0f;
    }
    [[nodiscard]] const std::shared_ptr<TweenCore>& core() const { return core_; }

  protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    template <class F>
    Self& set(F&& change) {
        if (core_) change(*core_);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<TweenCore> core_;
};

// A handle to one playing tween; copies share it.
class Tween : public TweenControl<Tween> {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenControl(std::move(core)) {}
};

// A handle to a playing sequence. Build it right after creation, in the same frame: a
// sequence that has started, or a tween that has started or sits in another sequence,
// cannot be placed (the refusal goes to the developer log).
class Sequence : public TweenControl<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core)
        : TweenControl(core), sequence_(std::move(core)) {}

    // Plays `tween` after everything placed so far.
    Sequence& Append(const Tween& tween);
    // Plays `tween` alongside the last placed item, from its start.
    Sequence& Join(const Tween& tween);
    // Plays `tween` from `at` seconds into the sequence.
    Sequence& Insert(float at, const Tween& tween);
    // Waits `seconds` after everything placed so far.
    Sequence& AppendInterval(float seconds);
    // Runs `fn` after everything placed so far.
    Sequence& AppendCallback(std::function<void()> fn);
    // Runs `fn` at `at` seconds into the sequence.
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // This sequence as a plain tween, to place inside another sequence.
    operator Tween() const { return Tween(core_); }  // NOLINT(google-explicit-constructor)

  private:
    // Leaves a developer log line when a placement was refused.
    Sequence& placed(bool ok, const char* what);

    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace engine::tween
