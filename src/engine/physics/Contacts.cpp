/*
 * Stamps both colliders' generations into each contact, so delivery can drop it if either has left
 * the world since, and filters which pairs Box2D may build.
 */
#include "engine/physics/PhysicsInternal.hpp"

namespace engine {

PendingContact makePending(Collider2D& a, Collider2D& b, bool trigger) {
    return {Ref<Collider2D>(a), Ref<Collider2D>(b), ColliderAccess::generation(a),
            ColliderAccess::generation(b), trigger};
}

void BeginContactCollector::BeginContact(b2Contact* contact) {
    Collider2D& a = *colliderOf(*contact->GetFixtureA());
    Collider2D& b = *colliderOf(*contact->GetFixtureB());
    // Not a trigger: ShouldCollide turns sensor pairs away.
    out_.push_back(makePending(a, b, false));
}

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    // Reads the layers stored in the colliders, not their objects' current ones.
    return layers_.collide(ColliderAccess::layer(*colliderOf(*a)),
                           ColliderAccess::layer(*colliderOf(*b)));
}

}  // namespace engine
