#include "engine/scene/Transform.hpp"

#include <numbers>

#include "engine/scene/GameObject.hpp"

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

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p != nullptr ? p->InverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale().scaled(localScale) : localScale;
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() + localRotation : localRotation;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotate(local.scaled(lossyScale()), rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 s = lossyScale();
    const Vec3 v = rotate(world - position(), -rotation());
    return {v.x * safeInverse(s.x), v.y * safeInverse(s.y), v.z * safeInverse(s.z)};
}

}  // namespace engine
