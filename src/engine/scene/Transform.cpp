/*
 * Keeps each object's world pose as a cache over its local values. A setter that really changes
 * something marks the pose and the fresh ones below it stale and lists their followers, but
 * composes nothing. The next read through pose() runs recompose, which first brings the parent's
 * pose up to date. Point mapping and setPosition build on that same cached pose.
 */
#include "engine/scene/Transform.hpp"

#include <bit>
#include <cstdint>
#include <numbers>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
namespace {

// Turns x and y about z and passes z through: (1, 0, 5) turned by 90 gives about (0, 1, 5).
Vec3 rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to 0 has no inverse; returning 0 puts its local coordinate at 0 instead of
// infinity or NaN.
float safeInverse(float v) {
    return v == 0.0f ? 0.0f : 1.0f / v;
}

// Bit for bit, so a change between 0 and -0 (or to a NaN) still counts.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool sameBits(Vec3 a, Vec3 b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 value) {
    if (sameBits(value, localPosition_)) return;
    localPosition_ = value;
    noteMoved();
    if (layoutPlan_ != 0) noteLayoutMove();
}

void Transform::setLocalRotation(float value) {
    if (sameBits(value, localRotation_)) return;
    localRotation_ = value;
    noteMoved();
}

void Transform::setLocalScale(Vec3 value) {
    if (sameBits(value, localScale_)) return;
    localScale_ = value;
    noteMoved();
}

void Transform::watchForLayout() {
    layoutPlan_ = owner_.scene().layoutPlan();
}

// The watch lapses lazily: the first move after the scene has planned again clears it, and later
// moves stop at the zero test in setLocalPosition.
void Transform::noteLayoutMove() {
    Scene& scene = owner_.scene();
    if (layoutPlan_ == scene.layoutPlan()) {
        scene.NoteLayoutChange();
    } else {
        layoutPlan_ = 0;  // an older plan's watch
    }
}

void Transform::noteMoved() {
    if (!stale_) markStale();
}

void Transform::markStale() {
    stale_ = true;
    for (PoseFollower* f = followers_; f != nullptr; f = f->nextOfTransform) {
        // Still waiting on a list that has not been taken, so another push would make the mirror
        // visit it twice.
        if (f->listed) continue;
        f->listed = true;
        f->movedList->push_back(f);
    }
    for (GameObject* child : owner_.children()) {
        Transform& below = child->transform();
        if (!below.stale_) below.markStale();
    }
}

void Transform::addFollower(PoseFollower& follower) {
    follower.nextOfTransform = followers_;
    followers_ = &follower;
}

void Transform::removeFollower(PoseFollower& follower) {
    // Walks the links rather than the nodes, so unlinking the head needs no special case; an
    // unknown follower changes nothing.
    for (PoseFollower** at = &followers_; *at != nullptr; at = &(*at)->nextOfTransform) {
        if (*at != &follower) continue;
        *at = follower.nextOfTransform;
        follower.nextOfTransform = nullptr;
        return;
    }
}

void Transform::recompose() const {
    const Transform* p = parent();
    if (p != nullptr) {
        const Pose& up = p->pose();
        // Scale, then rotate, then move: under a parent at (10, 0) with scale 2 and rotation 90,
        // local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
        pose_.position = up.position + rotate(localPosition_.scaled(up.scale), up.rotation);
        pose_.scale = up.scale.scaled(localScale_);
        pose_.rotation = up.rotation + localRotation_;
    } else {
        pose_ = {localPosition_, localScale_, localRotation_};
    }
    stale_ = false;
    ++version_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    setLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Pose& world = pose();
    return world.position + rotate(local.scaled(world.scale), world.rotation);
}

// Undoes TransformPoint's steps in reverse order: with that same pose, (10, 2) becomes (0, 2),
// then (2, 0), then (1, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Pose& self = pose();
    const Vec3 s = self.scale;
    const Vec3 v = rotate(world - self.position, -self.rotation);
    return {v.x * safeInverse(s.x), v.y * safeInverse(s.y), v.z * safeInverse(s.z)};
}

}  // namespace engine
