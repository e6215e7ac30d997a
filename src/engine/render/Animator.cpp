#include "engine/render/Animator.hpp"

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
}

void Animator::Play(const std::string& clipName) {
    if (!controller_) return;
    const AnimationClip* clip = controller_->Find(clipName);
    if (clip == nullptr) return;
    clip_ = clip;
    clipTime_ = 0.0;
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

void Animator::showFrame() {
    if (clip_ == nullptr || clip_->frames.empty()) return;
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (renderer == nullptr) return;
    // Most frames show the picture already there; comparing is cheaper than copying.
    const Sprite& frame = clip_->frames[static_cast<std::size_t>(frameIndex())];
    if (!(renderer->sprite == frame)) renderer->sprite = frame;
}

}  // namespace engine
