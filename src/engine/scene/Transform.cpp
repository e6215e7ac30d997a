#include "engine/scene/Transform.hpp"

#include <bit>
#include <cstdint>
#include <numbers>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
namespace {

Vec3 rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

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

void Transform::noteMoved() {
    movedAt_ = owner_.scene().NoteMove();
}

Transform::LocalBits Transform::localBits() const {
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    return {bits(localPosition_.x), bits(localPosition_.y), bits(localPosition_.z),
            bits(localRotation_),   bits(localScale_.x),    bits(localScale_.y),
            bits(localScale_.z)};
}

bool Transform::poseCurrent(std::uint64_t round) const {
    // A parent whose number is the one a child saw may itself be stale, so the walk goes
    // all the way up, or to a transform this round has already vouched for.
    if (round != 0 && currentIn_ == round) return true;
    const Transform* t = this;
    const Transform* up = parent();
    for (;;) {
        if (t->version_ == 0 || up != t->seenParent_ || !t->localsAsSeen()) return false;
        if (up == nullptr) break;
        if (up->version_ != t->seenParentVersion_) return false;
        if (round != 0 && up->currentIn_ == round) break;
        t = up;
        up = t->parent();
    }
    if (round != 0) {
        for (const Transform* w = this; w != up; w = w->parent())
            w->currentIn_ = round;
    }
    return true;
}

void Transform::recompose() const {
    const Transform* p = parent();
    if (p != nullptr) {
        const Pose& up = p->pose();
        pose_.position = up.position + rotate(localPosition_.scaled(up.scale), up.rotation);
        pose_.scale = up.scale.scaled(localScale_);
        pose_.rotation = up.rotation + localRotation_;
    } else {
        pose_ = {localPosition_, localScale_, localRotation_};
    }
    seen_ = localBits();
    seenParent_ = p;
    seenParentVersion_ = p != nullptr ? p->version_ : 0;
    // Drawn from the scene's counter, so no two poses ever share a number.
    version_ = owner_.scene().nextSequence();
}

const Transform::Pose& Transform::pose() const {
    if (!poseCurrent()) recompose();
    return pose_;
}

std::uint64_t Transform::version() const {
    (void)pose();
    return version_;
}

const Transform::Pose& Transform::pose(std::uint64_t round) const {
    if (!poseCurrent(round)) {
        recompose();
        currentIn_ = round;
    }
    return pose_;
}

Vec3 Transform::position() const {
    return pose().position;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    setLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Vec3 Transform::lossyScale() const {
    return pose().scale;
}

float Transform::rotation() const {
    return pose().rotation;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Pose& world = pose();
    return world.position + rotate(local.scaled(world.scale), world.rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Pose& self = pose();
    const Vec3 s = self.scale;
    const Vec3 v = rotate(world - self.position, -self.rotation);
    return {v.x * safeInverse(s.x), v.y * safeInverse(s.y), v.z * safeInverse(s.z)};
}

}  // namespace engine
