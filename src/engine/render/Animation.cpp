/*
 * Turns a playing time into a frame index in two stages, seconds to whole step and step to index,
 * so a caller that already holds the step can skip the first.
 */
#include "engine/render/Animation.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::length() const {
    if (fps <= 0.0f) return 0.0f;
    return static_cast<float>(frames.size()) / fps;
}

int AnimationClip::FrameIndexAt(double seconds) const {
    if (frames.empty() || fps <= 0.0f) return 0;
    return FrameIndexOfStep(std::floor(std::max(0.0, seconds) * fps));
}

int AnimationClip::FrameIndexOfStep(double step) const {
    const int count = static_cast<int>(frames.size());
    // At 6 fps, 1.5 s is step 9: with 4 frames a loop shows index 1, a single run stays on 3.
    const auto whole = static_cast<long long>(step);
    if (loop) return static_cast<int>(whole % count);
    return static_cast<int>(std::min<long long>(whole, count - 1));
}

const AnimationClip* AnimatorController::Find(const std::string& clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

}  // namespace engine
