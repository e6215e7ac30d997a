#pragma once

#include <cstdint>

#include "engine/math/Vec.hpp"
#include "engine/physics/BodyLink.hpp"
#include "engine/scene/Component.hpp"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A shape on its object, in the object's space: scaled by its world scale and turned
// with it. It joins the Rigidbody2D on the same object; without one it gets a static
// body of its own that follows the object wherever code moves it. A trigger reports
// overlaps and pushes nothing; a solid collider collides.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    // Reports overlaps instead of colliding.
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    // Centre of the shape in the object's space.
    [[nodiscard]] Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The rigidbody on the same object, or nullptr for a lone (static) collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    // True while the shape takes part in the simulation.
    [[nodiscard]] bool inWorld() const;

  protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Makes this shape's fixture on `body` from the prepared definition, in the body's
    // frame, scaled by `scale`.
    virtual b2Fixture* makeFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const = 0;
    // Rewrites the live shape after a change of size, offset or scale.
    virtual void reshape(b2Shape& shape, Vec2 scale) const = 0;
    // Call after a size change so the live shape follows.
    void shapeChanged();

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend struct ColliderAccess;

    // Creates the fixture on the rigidbody's body or on a static body of its own.
    void attach();
    // Takes the fixture (and its own body) out of the world.
    void detach();
    // Forgets the fixture that its rigidbody's body is about to take with it.
    void dropFixture();
    // Follows changes of the object's layer and, when its pose may have changed, its world
    // scale `scale`.
    void followObject(bool posed, Vec2 scale);
    // Marks the end of one stay in the world: contacts recorded before it go stale.
    void leaveWorld();

    bool isTrigger_ = false;
    Vec2 offset_;
    // Enabled on an active object: the shape belongs in the world.
    bool wanted_ = false;
    b2Fixture* fixture_ = nullptr;
    // The static body of a collider without a rigidbody.
    b2Body* ownBody_ = nullptr;
    BodyLink ownLink_;
    PhysicsWorld* world_ = nullptr;
    // Names this collider in the world's pair records; stable across reuse.
    std::uint32_t id_ = 0;
    // Counts the stays in the world.
    std::uint32_t generation_ = 0;
    // Counts the fixtures made and the reshapes of the live one, so a remembered overlap
    // test can tell that the shape it was made with is still the one in the world.
    std::uint32_t shapeStamp_ = 0;
    // The layer and world scale the shape was last built for.
    int layer_ = 0;
    Vec2 scale_{1.0f, 1.0f};
};

// An axis-aligned box in the object's space.
class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : size_(size) {}

    // Full width and height, before the object's scale.
    [[nodiscard]] Vec2 size() const { return size_; }
    void setSize(Vec2 size);

  protected:
    b2Fixture* makeFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const override;
    void reshape(b2Shape& shape, Vec2 scale) const override;

  private:
    Vec2 size_;
};

// A circle in the object's space; a non-uniform scale stretches it by its larger factor.
class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    b2Fixture* makeFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const override;
    void reshape(b2Shape& shape, Vec2 scale) const override;

  private:
    float radius_;
};

}  // namespace engine
