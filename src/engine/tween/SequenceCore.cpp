/*
 * Builds a time-sorted list of child tweens and callbacks, then plays it from render. Placements
 * are refused once the sequence has started, so items_ never changes while render walks it.
 * duration_ grows with each placement, and lastAt_ remembers where a joined tween goes.
 */
#include "engine/tween/SequenceCore.hpp"

#include <algorithm>

namespace engine::tween {

namespace {

constexpr double kSequenceSlack = 1e-5;

}  // namespace

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (started() || !tween || tween.get() == this || tween->parent != nullptr ||
        tween->started() || !tween->active()) {
        return false;
    }
    tween->parent = this;
    at = std::max(at, 0.0);
    // The span is read here, so a child's delay must be set before placing it: delay 0.5 and
    // duration 1 at time 2 stretch the sequence to 3.5.
    duration_ = std::max(duration_, at + tween->span());
    place(Item{at, tween, {}, false});
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    if (started()) return false;
    at = std::max(at, 0.0);
    duration_ = std::max(duration_, at);
    place(Item{at, nullptr, std::move(fn), false});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (started()) return false;
    // A Join after the gap starts where the gap starts.
    lastAt_ = duration_;
    duration_ += std::max(seconds, 0.0);
    return true;
}

void SequenceCore::place(Item item) {
    lastAt_ = item.at;
    // Sorted by start; items placed at the same time keep the order they were placed in.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
    items_.insert(pos, std::move(item));
}

void SequenceCore::render(double position) {
    const double p =
        ease == Ease::Linear || duration_ <= 0.0 ? position : eased(position) * duration_;
    for (Item& item : items_) {
        if (item.at > p + kSequenceSlack) break;
        if (item.tween) {
            item.tween->GoTo(p - item.at);
        } else if (!item.fired) {
            item.fired = true;  // first, so a callback that completes the sequence skips it
            if (item.callback) item.callback();
        }
        // A child or callback may have killed or completed this sequence.
        if (!active()) return;
    }
}

}  // namespace engine::tween
