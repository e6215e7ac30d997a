#include "engine/render/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace engine {

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    select(std::move(c));
    if (attached_) showFrame();
}

void Animator::select(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    clip_ = (controller_ && !controller_->clips.empty()) ? &controller_->clips.front() : nullptr;
    clipTime_ = 0.0;
    forgetFrame();
}

void Animator::Play(const std::string& clipName) {
    if (!controller_) return;
    const AnimationClip* clip = controller_->Find(clipName);
    if (clip == nullptr) return;
    clip_ = clip;
    clipTime_ = 0.0;
    forgetFrame();
    if (attached_) showFrame();
}

int Animator::frameIndex() const {
    return clip_ != nullptr ? clip_->FrameIndexAt(clipTime_) : 0;
}

bool Animator::finished() const {
    return clip_ != nullptr && !clip_->loop && clipTime_ >= clip_->length();
}

void Animator::OnEnable() {
    showFrame();
}

void Animator::Update() {
    if (clip_ == nullptr) return;
    const float dt = useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    clipTime_ += static_cast<double>(dt * speed);
    showFrame();
}

void Animator::forgetFrame() {
    shownIndex_ = -1;
    shownFrom_ = std::numeric_limits<double>::quiet_NaN();
    shownUntil_ = shownFrom_;
}

void Animator::showFrame() {
    if (clip_ == nullptr || clip_->frames.empty()) return;
    // The product FrameIndexAt floors, worked out the same way, so the step holds exactly
    // while it stays in the span (a NaN never does).
    const double at = std::max(0.0, clipTime_) * clip_->fps;
    if (at >= shownFrom_ && at < shownUntil_ && stillShown()) return;
    putFrame(at);
}

bool Animator::stillShown() const {
    // The renderer found last stays the object's first until it is destroyed (components
    // only join at the end), and its change count tells whether anyone set another picture.
    const SpriteRenderer* shown = shownOn_.get();
    return shown != nullptr && shown->spriteChanges() == shownChanges_;
}

void Animator::putFrame(double at) {
    const bool stepping = clip_->fps > 0.0f;
    const double step = stepping ? std::floor(at) : 0.0;
    const int index = stepping ? clip_->FrameIndexOfStep(step) : 0;
    if (index != shownIndex_ || !stillShown()) {
        auto* renderer = gameObject().GetComponent<SpriteRenderer>();
        if (renderer == nullptr) return;
        // A frame that comes round again often finds its picture there; comparing is
        // cheaper than copying.
        const Sprite& frame = clip_->frames[static_cast<std::size_t>(index)];
        if (!(renderer->sprite() == frame)) renderer->setSprite(frame);
        if (shownOn_.get() != renderer) shownOn_ = renderer;
        shownIndex_ = index;
        shownChanges_ = renderer->spriteChanges();
    }
    if (stepping) {
        shownFrom_ = step;
        shownUntil_ = step + 1.0;
    } else {
        shownFrom_ = -std::numeric_limits<double>::infinity();
        shownUntil_ = std::numeric_limits<double>::infinity();
    }
}

}  // namespace engine
