#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Vec.hpp"
#include "engine/tween/TweenCore.hpp"

namespace engine::tween {

// Straight-line blends between two values of each kind a tween can move.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Rounding to whole units for snapping tweens; colours are never snapped.
inline float Snap(float v) {
    return std::round(v);
}
inline Vec2 Snap(Vec2 v) {
    return {Snap(v.x), Snap(v.y)};
}
inline Vec3 Snap(Vec3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
inline Color Snap(Color c) {
    return c;
}

// Moves one value from wherever it stands when the tween starts to `to`, through a getter
// and a setter, so anything with a readable and writable value can be tweened.
template <class T>
class ValueTween : public TweenCore {
  public:
    ValueTween(Owner owner, std::function<T()> get, std::function<void(T)> set, T to,
               double duration)
        : TweenCore(owner), get_(std::move(get)), set_(std::move(set)), to_(to) {
        duration_ = duration > 0.0 ? duration : 0.0;
    }

  protected:
    void startup() override { from_ = get_(); }
    void render(double position) override {
        const T value = Lerp(from_, to_, eased(position));
        set_(snapping ? Snap(value) : value);
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
};

// A hop from the start point to `end`: the point moves there along the eased progress
// while y rises and falls in `jumps` equal parabolas `power` units high.
class JumpTween : public TweenCore {
  public:
    JumpTween(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
              float power, int jumps, double duration);

  protected:
    void startup() override { from_ = get_(); }
    void render(double position) override;

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 from_;
    Vec3 end_;
    float power_;
    int jumps_;
};

}  // namespace engine::tween
