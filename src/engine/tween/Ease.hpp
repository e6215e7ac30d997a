#pragma once

namespace engine::tween {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress for linear progress `t` in 0..1 (the back eases leave 0..1 on the way).
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace engine::tween
