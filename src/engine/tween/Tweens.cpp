/*
 * Builds the tween cores and hands them to the TweenSystem of the target's scene, which plays them
 * from the next frame. The value shorthands narrow down to DOTo, the jumps to JumpTween, and both
 * end in Play like DOText does. Sequences are queued the same way but come back as a Sequence
 * handle, so they can still be filled.
 */
#include "engine/tween/Tweens.hpp"

#include <memory>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TextTween.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/tween/ValueTween.hpp"

namespace engine::tween {

namespace {

// Shares the core between the system, which plays it, and the returned handle, so dropping the
// handle doesn't stop the tween.
template <class Core>
Tween Play(std::shared_ptr<Core> core) {
    core->target.scene().template system<TweenSystem>().Add(core);
    return Tween(std::move(core));
}

}  // namespace

// T is deduced from `to` alone, because type_identity_t keeps the two functions out of deduction;
// that lets callers pass plain lambdas.
template <class T>
Tween DOTo(Owner target, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    return Play(
        std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), to, duration));
}

// The template's body is visible only in this source file, so other files can link only against
// the types instantiated here. A new value type needs a line here plus its own Lerp and Snap.
template Tween DOTo<float>(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween DOTo<Vec2>(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween DOTo<Vec3>(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween DOTo<Color>(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween DOFade(Owner target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
             float to, float duration) {
    return DOTo<float>(target, std::move(getAlpha), std::move(setAlpha), to, duration);
}

Tween DOColor(Owner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
              float duration) {
    return DOTo<Color>(target, std::move(get), std::move(set), to, duration);
}

Tween DOAnchorPos(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                  float duration) {
    return DOTo<Vec2>(target, std::move(get), std::move(set), to, duration);
}

Tween DOAnchorPosX(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                   float duration) {
    auto readX = [get] { return get().x; };
    // The setter takes a whole Vec2, so y is read afresh at each write; a copy taken at the start
    // would undo what another tween does to y meanwhile.
    auto writeX = [get, set](float x) { set(Vec2{x, get().y}); };
    return DOTo<float>(target, readX, writeX, to, duration);
}

Tween DOAnchorPosY(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, float to,
                   float duration) {
    auto readY = [get] { return get().y; };
    auto writeY = [get, set](float y) { set(Vec2{get().x, y}); };
    return DOTo<float>(target, readY, writeY, to, duration);
}

Tween DOJump(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
             float power, int jumps, float duration) {
    // With power 2 and 2 jumps, eased progress 0.25 is halfway through the first hop: phase 0.5
    // adds 2 * 4 * 0.5 * 0.5 = 2 to y.
    return Play(std::make_shared<JumpTween>(target, std::move(get), std::move(set), end, power,
                                            jumps, duration));
}

Tween DOText(Owner target, std::function<void(const std::string&)> set, std::string text,
             float duration) {
    return Play(std::make_shared<TextTween>(target, std::move(set), std::move(text), duration));
}

Tween DOMove(Transform& transform, Vec3 to, float duration) {
    // The lambdas keep a bare pointer. GoTo kills the tween before calling them once its target is
    // gone, so that target must not outlive the transform.
    Transform* t = &transform;
    return DOTo<Vec3>(
        transform, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, to, duration);
}

Tween DOLocalMove(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return DOTo<Vec3>(
        transform, [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, to,
        duration);
}

Tween DOScale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return DOTo<Vec3>(
        transform, [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, to,
        duration);
}

Tween DOScale(Transform& transform, float to, float duration) {
    return DOScale(transform, Vec3{to, to, to}, duration);
}

Tween DOJump(Transform& transform, Vec3 end, float power, int jumps, float duration) {
    Transform* t = &transform;
    return DOJump(
        transform, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, end, power,
        jumps, duration);
}

Tween DOLocalJump(Transform& transform, Vec3 end, float power, int jumps, float duration) {
    Transform* t = &transform;
    // JumpTween adds its height to y of whatever the getter returns, so here the hop rises along
    // local y.
    return DOJump(
        transform, [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, end,
        power, jumps, duration);
}

Sequence MakeSequence(Owner target) {
    // An empty sequence has duration 0 and completes on its first update, which is why it must be
    // filled in the frame that makes it.
    auto core = std::make_shared<SequenceCore>(target);
    target.scene().system<TweenSystem>().Add(core);
    return Sequence(std::move(core));
}

void Kill(Owner target, bool complete) {
    // A destroyed target gives null and there is nothing to do, as its tweens die at their next
    // GoTo. KillAll passes over tweens placed in a sequence; those follow their sequence.
    if (Object* object = target.object()) {
        target.scene().system<TweenSystem>().KillAll(*object, complete);
    }
}

}  // namespace engine::tween
