/*
 * Turns box and circle collider sizes into Box2D geometry under a given scale. Creating a fixture
 * and reshaping an existing one go through the same two helpers, so both give the same geometry.
 * The setters store the new value before they call shapeChanged.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsInternal.hpp"

namespace engine {
namespace {

// Box2D needs some area to work out a mass; a shape squashed to nothing keeps a sliver.
constexpr float kMinExtent = 0.001f;

void setBox(b2PolygonShape& shape, Vec2 size, Vec2 offset, Vec2 scale) {
    // SetAsBox takes half extents, and a mirrored scale must still give a positive size: width 2
    // at scale -3 gives 3.
    const float hx = std::max(std::abs(size.x * scale.x) * 0.5f, kMinExtent);
    const float hy = std::max(std::abs(size.y * scale.y) * 0.5f, kMinExtent);
    shape.SetAsBox(hx, hy, b2Vec2(offset.x * scale.x, offset.y * scale.y), 0.0f);
}

void setCircle(b2CircleShape& shape, float radius, Vec2 offset, Vec2 scale) {
    // A circle cannot stretch into an ellipse, so the larger axis wins: radius 0.5 at scale (2,
    // -3) gives 1.5.
    const float factor = std::max(std::abs(scale.x), std::abs(scale.y));
    shape.m_radius = std::max(std::abs(radius) * factor, kMinExtent);
    shape.m_p.Set(offset.x * scale.x, offset.y * scale.y);
}

}  // namespace

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

b2Fixture* BoxCollider2D::makeFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
    b2PolygonShape shape;
    setBox(shape, size_, offset(), scale);
    // Box2D clones the shape in CreateFixture, so a local is enough.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void BoxCollider2D::reshape(b2Shape& shape, Vec2 scale) const {
    setBox(static_cast<b2PolygonShape&>(shape), size_, offset(), scale);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

b2Fixture* CircleCollider2D::makeFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const {
    b2CircleShape shape;
    setCircle(shape, radius_, offset(), scale);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void CircleCollider2D::reshape(b2Shape& shape, Vec2 scale) const {
    setCircle(static_cast<b2CircleShape&>(shape), radius_, offset(), scale);
}

}  // namespace engine
