#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace engine {

// A named run of frames shown at a fixed rate, once or over and over.
struct AnimationClip {
    std::string name;
    std::vector<Sprite> frames;
    float fps = 6.0f;
    bool loop = true;

    // Seconds for one pass through the frames.
    [[nodiscard]] float length() const;
    // The frame index shown `seconds` after the clip started.
    [[nodiscard]] int FrameIndexAt(double seconds) const;
    // The frame index of frame step `step` (a whole number, at least 0): the step is
    // floor(seconds * fps), for a clip with frames and a rate above 0.
    [[nodiscard]] int FrameIndexOfStep(double step) const;

    friend bool operator==(const AnimationClip&, const AnimationClip&) = default;
};

// A set of clips chosen by name; the first one plays when nothing else was asked for.
struct AnimatorController {
    std::string name;
    std::vector<AnimationClip> clips;

    // The clip called `clipName`, or nullptr.
    [[nodiscard]] const AnimationClip* Find(const std::string& clipName) const;
};

}  // namespace engine
