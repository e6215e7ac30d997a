#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.hpp"

namespace engine::tween {

// A timeline of tweens and callbacks placed at set times. Its children move only with it:
// each starts (reading its start values) when the sequence reaches it, and a frame that
// passes several of them handles them in time order, earlier placements first.
class SequenceCore : public TweenCore {
  public:
    explicit SequenceCore(Owner owner) : TweenCore(owner) { ease = Ease::Linear; }

    // Places `tween` to start at `at` seconds; false when it cannot join (already started,
    // already placed, this sequence itself, or this sequence has started).
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    // Places `tween` at the current end.
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration_, tween); }
    // Places `tween` where the last placed item starts.
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastAt_, tween); }
    // Runs `fn` when the sequence reaches `at`.
    bool InsertCallback(double at, std::function<void()> fn);
    // Runs `fn` at the current end.
    bool AppendCallback(std::function<void()> fn) {
        return InsertCallback(duration_, std::move(fn));
    }
    // Leaves `seconds` of nothing at the end.
    bool AppendInterval(double seconds);

  protected:
    void render(double position) override;

  private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void place(Item item);

    std::vector<Item> items_;
    double lastAt_ = 0.0;
};

}  // namespace engine::tween
