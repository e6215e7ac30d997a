#pragma once

#include "engine/math/Vec.hpp"

namespace engine {

class Transform;
class Rigidbody2D;

// What a Box2D body knows of the object it stands for: the transform it mirrors and the
// pose last exchanged with it, so a move made by code can be told from the body's own.
struct BodyLink {
    Transform* transform = nullptr;
    // The owning rigidbody, or nullptr for the static body of a lone collider.
    Rigidbody2D* rigidbody = nullptr;
    Vec2 syncedPosition;
    // Degrees, as the transform keeps them.
    float syncedRotation = 0.0f;
};

}  // namespace engine
