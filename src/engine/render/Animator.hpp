#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/render/Animation.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

class SpriteRenderer;

// Plays the clips of a controller on the sprite renderer of its object. Changing the
// controller starts its first clip from the beginning.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) { select(std::move(c)); }

    // Playback rate factor; 0 holds the current frame.
    float speed = 1.0f;
    // Runs on real time instead of game time (unaffected by the speed button).
    bool useUnscaledTime = false;

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const {
        return controller_;
    }
    // Takes a new set of clips and starts its first one.
    void setController(std::shared_ptr<const AnimatorController> c);
    // Starts the clip called `clipName` from its first frame; unknown names are ignored.
    void Play(const std::string& clipName);
    // The clip being played, or nullptr.
    [[nodiscard]] const AnimationClip* currentClip() const { return clip_; }
    // Seconds since the current clip started (scaled by speed).
    [[nodiscard]] double clipTime() const { return clipTime_; }
    // The frame index being shown.
    [[nodiscard]] int frameIndex() const;
    // A clip that does not loop has shown its last frame for its full time.
    [[nodiscard]] bool finished() const;

  protected:
    void Awake() override { attached_ = true; }
    void OnEnable() override;
    void Update() override;

  private:
    void select(std::shared_ptr<const AnimatorController> c);
    // Makes sure the renderer shows the frame for the clip time.
    void showFrame();
    // The renderer last given a frame is there and nobody has set another picture on it.
    [[nodiscard]] bool stillShown() const;
    // Puts the frame for the clip time on the renderer; `at` is clip time * fps.
    void putFrame(double at);
    // Nothing is known to be shown: the next showFrame puts the frame on the renderer.
    void forgetFrame();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimationClip* clip_ = nullptr;
    double clipTime_ = 0.0;
    bool attached_ = false;
    // The renderer, the frame of `clip_` last put on it and its change count right after:
    // while all three hold, it still shows that frame. A new clip clears the frame.
    Ref<SpriteRenderer> shownOn_;
    int shownIndex_ = -1;
    std::uint64_t shownChanges_ = 0;
    // The frame step of `clip_` is floor(clip time * fps); while clip time * fps stays in
    // [shownFrom_, shownUntil_) the step, and so the frame, is the one last worked out.
    double shownFrom_ = std::numeric_limits<double>::quiet_NaN();
    double shownUntil_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace engine
