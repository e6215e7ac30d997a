#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vec.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/RaycastHit2D.hpp"
#include "engine/scene/Scene.hpp"

class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The scene's 2D physics: one Box2D world, one world unit to one metre. Reach it with
// scene.system<PhysicsWorld>(); colliders and rigidbodies create it on first use.
//
// Each frame, before the components update, it pushes transforms moved by code into
// their bodies, steps the world by the frame's game time (nothing happens while game
// time stands still), writes the moved bodies back to their transforms and then delivers
// the contacts that began: OnTriggerEnter2D when either collider is a trigger, else
// OnCollisionEnter2D, to the enabled components of both objects.
//
// Who meets whom:
// - a trigger reports every collider it starts to overlap, whatever the bodies;
// - two solid colliders report a collision when one of them is on a dynamic body (Box2D
//   pushes them apart) or on a kinematic one (no push; the other is static or kinematic);
//   two colliders without rigidbodies are scenery and never meet;
// - the layer collision matrix decides for every pair, triggers included.
class PhysicsWorld : public SceneSystem {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Gravity in world units per second squared; (0, -9.81) by default.
    [[nodiscard]] Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // Solver iterations per step.
    int velocityIterations = 8;
    int positionIterations = 3;
    // Longest single Box2D step; a longer frame (a fast game speed) is split into equal
    // sub-steps so a run behaves the same at every speed.
    float maxSubstep = 1.0f / 30.0f;
    // Line casts see triggers (enemies that are triggers must stop the hero's look-ahead).
    bool queriesHitTriggers = true;
    // Line casts report a collider that holds their start point, at fraction 0.
    bool queriesStartInColliders = true;

    // Whether objects on layers `a` and `b` meet; every pair does by default.
    void SetLayerCollision(int a, int b, bool collide);
    [[nodiscard]] bool GetLayerCollision(int a, int b) const;

    // The hit closest to `from` among colliders on the layers of `layerMask`, if any.
    std::optional<RaycastHit2D> Linecast(Vec2 from, Vec2 to, int layerMask = kAllLayers);
    // Every such hit, nearest first, one per collider.
    std::vector<RaycastHit2D> LinecastAll(Vec2 from, Vec2 to, int layerMask = kAllLayers);
    // Whether Linecast would find a hit; it stops at the first collider it meets instead of
    // looking for the nearest, for callers that only ask whether the way is clear.
    bool LinecastHits(Vec2 from, Vec2 to, int layerMask = kAllLayers);

    // Moves bodies to transforms that code has moved since the last exchange. Stepping
    // and line casts do this themselves.
    void SyncTransforms();
    // Advances the simulation by `seconds` of game time and delivers the contacts that
    // began; PreUpdate calls it with the frame's game delta.
    void Simulate(float seconds);

    // Bodies in the world, switched on or not (a lone collider counts its own body).
    [[nodiscard]] int bodyCount() const;
    // Seconds that Box2D's own clock measured inside its steps so far: the benchmarks
    // set the rest of a frame against it.
    [[nodiscard]] double box2dStepSeconds() const;

    void PreUpdate() override;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;

    // Box2D state, shared with the bodies and colliders.
    struct Impl;

    [[nodiscard]] Impl& impl() { return *impl_; }
    // Brings one switched-on body to its transform's pose, layer and scale.
    void syncBody(b2Body& body);
    void writeBack();
    void deliverContacts();

    Scene& scene_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
