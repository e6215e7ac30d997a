#pragma once

#include <optional>

#include "engine/math/Vec.hpp"
#include "engine/physics/BodyLink.hpp"
#include "engine/scene/Component.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

// How a body moves: by forces and contacts, by code only, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Puts its object under the physics: a Box2D body at the object's world position that
// the colliders on the same object are attached to. Code may still move the object; the
// body follows at the next step, keeping its velocity. After a step the transform
// follows the body. Deactivating the object (or the component) takes the body out of the
// world and stops it; it comes back at rest where the object then stands.
class Rigidbody2D : public Component {
  public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);

    // Whether the body takes part in the simulation at all (moves, collides, triggers).
    [[nodiscard]] bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    // Linear velocity in world units per second.
    [[nodiscard]] Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Angular velocity in degrees per second.
    [[nodiscard]] float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Multiplies the world's gravity for this body; 1 by default.
    [[nodiscard]] float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    // Mass of a dynamic body, whatever its colliders' sizes; 1 by default.
    [[nodiscard]] float mass() const { return mass_; }
    void setMass(float mass);

    // Keeps the body upright: contacts never turn it.
    [[nodiscard]] bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // Pushes a dynamic body with `force` (newtons) through the next simulated frame.
    void AddForce(Vec2 force);
    // Changes a dynamic body's momentum at once: velocity += impulse / mass.
    void AddImpulse(Vec2 impulse);
    // Moves the body to `position` over the next step, sweeping through what lies
    // between (made for kinematic bodies); out of the world it just places the object.
    void MovePosition(Vec2 position);

    // The body's world position (the object's, while the body is out of the world).
    [[nodiscard]] Vec2 position() const;
    // True while the body takes part in the simulation.
    [[nodiscard]] bool inWorld() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider2D;
    friend class PhysicsWorld;

    // The Box2D body, made on first need (a collider may ask before this wakes).
    b2Body* ensureBody();
    // Switches the body on or off to match the component and `simulated`.
    void applyPresence();
    // Mass from `mass_`, spread like the colliders' shapes.
    void refreshMass();
    // Drops the body; colliders still running move to bodies of their own unless the
    // component itself is going away with its object.
    void release(bool reattachColliders);

    RigidbodyType2D type_;
    bool simulated_ = true;
    bool running_ = false;
    // Set once the component is being destroyed: no body is made again.
    bool leaving_ = false;
    // A collider on this object may sit on a body of its own, to be brought over when this
    // wakes next.
    bool strayColliders_ = true;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    std::optional<Vec2> pendingMove_;
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    BodyLink link_;
};

}  // namespace engine
