#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/math/Vec.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class Transform;
}

namespace engine::tween {

// Every tween starts playing on the scene of its target in the frame after it is made,
// reads its start value when it starts (after any delay) and dies silently with its
// target. Durations are seconds of game time unless SetUpdate(true) says real time.

// Moves any float, 2D, 3D or colour value reached through a getter and a setter to `to`.
template <class T>
Tween DOTo(Owner target, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T to, float duration);

// Fades an opacity (0..1) reached through a getter and a setter, e.g. an image's alpha.
Tween DOFade(Owner target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
             float to, float duration);
// Blends a colour reached through a getter and a setter.
Tween DOColor(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
              float duration);

// Moves an anchored (UI) position reached through a getter and a setter.
Tween DOAnchorPos(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                  float duration);
// The same for its x alone; y stays free for other tweens.
Tween DOAnchorPosX(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                   float duration);
// The same for its y alone.
Tween DOAnchorPosY(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                   float duration);

// Hops a point reached through a getter and a setter to `end` in `jumps` parabolic jumps
// `power` units high.
Tween DOJump(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
             float power, int jumps, float duration);

// Types `text` out into `set`, from nothing, never cutting a rich-text tag or a character.
Tween DOText(Owner target, std::function<void(const std::string&)> set, std::string text,
             float duration);

// Transform shorthands; each belongs to the transform's object.
Tween DOMove(Transform& transform, Vec3 to, float duration);
Tween DOLocalMove(Transform& transform, Vec3 to, float duration);
Tween DOScale(Transform& transform, Vec3 to, float duration);
Tween DOScale(Transform& transform, float to, float duration);
Tween DOJump(Transform& transform, Vec3 end, float power, int jumps, float duration);
Tween DOLocalJump(Transform& transform, Vec3 end, float power, int jumps, float duration);

// A new, empty sequence belonging to `target`; fill it in the same frame.
Sequence MakeSequence(Owner target);

// Kills (or completes) every tween and sequence that belongs to `target` in its scene.
void Kill(Owner target, bool complete = false);

}  // namespace engine::tween
