/*
 * Launches a pickup with a random impulse and calls Collect when an object tagged "player" hits
 * it; Awake must have found the body before Jump can push it.
 */
#include "dungeon/FieldPickup.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve {

void FieldPickup::Awake() {
    _rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void FieldPickup::Jump() {
    engine::Random& random = engine().random();
    // The sideways part is a fraction of the lift: u = 4 and v = 0.2 give an impulse of {0.8, 4}.
    const float u = random.Range(3.0f, 4.0f);
    const float v = random.Range(0.0f, 0.2f);
    if (engine::Rigidbody2D* rb = _rb.get()) rb->AddImpulse({u * v, u});
}

void FieldPickup::OnCollisionEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "player") return;
    Collect();
}

}  // namespace delve
