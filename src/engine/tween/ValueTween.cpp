#include "engine/tween/ValueTween.hpp"

namespace engine::tween {

JumpTween::JumpTween(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                     Vec3 end, float power, int jumps, double duration)
    : TweenCore(owner),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      power_(power),
      jumps_(jumps > 0 ? jumps : 1) {
    duration_ = duration > 0.0 ? duration : 0.0;
}

void JumpTween::render(double position) {
    const float t = eased(position);
    Vec3 p = Lerp(from_, end_, t);
    // Phase within the current hop; it wraps to 0 exactly at each landing and at the end.
    const float hops = t * static_cast<float>(jumps_);
    const float phase = t >= 1.0f ? 0.0f : hops - std::floor(hops);
    p.y += power_ * 4.0f * phase * (1.0f - phase);
    set_(snapping ? Snap(p) : p);
}

}  // namespace engine::tween
