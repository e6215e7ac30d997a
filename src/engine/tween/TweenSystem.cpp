#include "engine/tween/TweenSystem.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace engine::tween {

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdFrame = scene_.engine().time().frameCount;
    joining_.push_back(std::move(tween));
}

void TweenSystem::KillAll(const Object& target, bool complete) {
    for (auto* list : {&playing_, &joining_}) {
        // Completing runs callbacks that may add tweens, so walk a copy.
        const std::vector<std::shared_ptr<TweenCore>> tweens = *list;
        for (const auto& tween : tweens) {
            if (!standalone(tween) || tween->target.object() != &target) continue;
            if (complete) {
                tween->Complete();
            } else {
                tween->Kill();
            }
        }
    }
}

std::size_t TweenSystem::playingCount() const {
    return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(), standalone) +
                                    std::count_if(joining_.begin(), joining_.end(), standalone));
}

void TweenSystem::Update() {
    const Time& time = scene_.engine().time();
    // Sorted in place, so neither list gives its storage back from frame to frame.
    auto waiting = joining_.begin();
    for (auto& tween : joining_) {
        if (tween->createdFrame >= time.frameCount) {
            if (&*waiting != &tween) *waiting = std::move(tween);
            ++waiting;
        } else if (standalone(tween)) {
            playing_.push_back(std::move(tween));
        }
    }
    joining_.erase(waiting, joining_.end());
    // Callbacks only ever add to joining_, so playing_ holds still during the pass.
    for (const auto& tween : playing_) {
        if (standalone(tween))
            tween->Advance(tween->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(playing_, [](const auto& t) { return !standalone(t); });
}

}  // namespace engine::tween
