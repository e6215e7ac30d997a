#pragma once

#include "engine/math/Vec.hpp"

namespace engine {

class Collider2D;

// One place where a line cast met a collider.
struct RaycastHit2D {
    // The collider that was hit; valid until its object is destroyed.
    Collider2D* collider = nullptr;
    // Where the line entered the collider (the line's start when it starts inside).
    Vec2 point;
    // Surface normal at `point`; against the line's direction when it starts inside.
    Vec2 normal;
    // Position of the hit along the line, 0 at the start and 1 at the end.
    float fraction = 0.0f;
    // Distance from the start of the line to `point`.
    float distance = 0.0f;
};

}  // namespace engine
