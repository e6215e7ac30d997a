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
    shownIndex_ = -1;
}

void Animator::Play(const std::string& clipName) {
    if (!controller_) return;
    const AnimationClip* clip = controller_->Find(clipName);
    if (clip == nullptr) return;
    clip_ = clip;
    clipTime_ = 0.0;
    shownIndex_ = -1;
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
    const int index = frameIndex();
    // The renderer found last stays the object's first until it is destroyed (components
    // only join at the end), and its change count tells whether anyone set another picture.
    if (const SpriteRenderer* shown = shownOn_.get();
        shown != nullptr && index == shownIndex_ && shown->spriteChanges() == shownChanges_) {
        return;
    }
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (renderer == nullptr) return;
    // A frame that comes round again often finds its picture there; comparing is cheaper
    // than copying.
    const Sprite& frame = clip_->frames[static_cast<std::size_t>(index)];
    if (!(renderer->sprite() == frame)) renderer->setSprite(frame);
    if (shownOn_.get() != renderer) shownOn_ = renderer;
    shownIndex_ = index;
    shownChanges_ = renderer->spriteChanges();
}

}  // namespace engine
