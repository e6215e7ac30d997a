#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scene.hpp"
#include "engine/tween/TweenCore.hpp"

namespace engine::tween {

// Plays the scene's tweens after the components' Update, each on game or real time. A
// tween made during a frame starts moving in the next one; tweens made or killed by a
// callback while the tweens play are queued or flagged, never cut out mid-pass.
class TweenSystem : public SceneSystem {
  public:
    explicit TweenSystem(Scene& scene) : scene_(scene) {}

    // Takes a new tween into play.
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills (or completes) every playing tween that belongs to `target`.
    void KillAll(const Object& target, bool complete = false);
    // How many tweens are playing or about to, sequences counting once.
    [[nodiscard]] std::size_t playingCount() const;

    void Update() override;

  private:
    // Played on their own: not placed in a sequence, still running.
    [[nodiscard]] static bool standalone(const std::shared_ptr<TweenCore>& t) {
        return t->parent == nullptr && t->active();
    }

    Scene& scene_;
    std::vector<std::shared_ptr<TweenCore>> playing_;
    std::vector<std::shared_ptr<TweenCore>> joining_;
};

}  // namespace engine::tween
