#pragma once

#include <algorithm>

namespace delve {

// Progress 0..1 of `elapsed` through `duration` (1 when the duration is not positive).
inline float Progress(float elapsed, float duration) {
    return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

// The overshooting ease of the message box's pop: past 1 a little, then back.
inline float OutBack(float t) {
    constexpr float s = 1.70158f;
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace delve
