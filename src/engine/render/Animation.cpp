#include "engine/render/Animation.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::length() const {
    if (fps <= 0.0f) return 0.0f;
    return static_cast<float>(frames.size()) / fps;
}

int AnimationClip::FrameIndexAt(double seconds) const {
    const int count = static_cast<int>(frames.size());
    if (count == 0 || fps <= 0.0f) return 0;
    const auto step = static_cast<long long>(std::floor(std::max(0.0, seconds) * fps));
    if (loop) return static_cast<int>(step % count);
    return static_cast<int>(std::min<long long>(step, count - 1));
}

const AnimationClip* AnimatorController::Find(const std::string& clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

}  // namespace engine
