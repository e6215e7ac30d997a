#pragma once

#include <cstdint>

#include "engine/math/Vec.hpp"
#include "engine/scene/Transform.hpp"

class b2Body;

namespace engine {

class Rigidbody2D;

// What a Box2D body knows of the object it stands for: the transform it mirrors and the
// pose of both at their last exchange, so a move made by code can be told from one made
// by the simulation. While the body exists it follows the transform, which lists it with
// the world's moved bodies on every change that may move it.
struct BodyLink : PoseFollower {
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    // The owning rigidbody, or nullptr for the static body of a lone collider.
    Rigidbody2D* rigidbody = nullptr;
    // The transform's world pose; degrees, as the transform keeps them.
    Vec2 syncedPosition;
    float syncedRotation = 0.0f;
    // The body's pose; radians, as Box2D keeps them.
    Vec2 bodyPosition;
    float bodyAngle = 0.0f;
    // The transform's version when its pose last matched the synced one.
    std::uint64_t syncedVersion = 0;
    // The object's layer when the colliders last followed it; -1 before they ever did.
    int syncedLayer = -1;
    // A bit for the layer of every collider that has been on the body: a line cast passes
    // over a body that cannot hold a layer it looks for.
    std::uint32_t colliderLayers = 0;
    // Creation order, newest highest: the world's own body list runs from high to low.
    std::uint64_t serial = 0;
};

}  // namespace engine
