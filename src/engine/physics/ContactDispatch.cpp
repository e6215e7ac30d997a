#include "engine/physics/ContactDispatch.hpp"

#include "engine/physics/PhysicsInternal.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {
namespace {

// Still the same stay in the world as when the contact was recorded.
bool current(const Collider2D* c, std::uint32_t generation) {
    return c != nullptr && ColliderAccess::generation(*c) == generation && c->inWorld() &&
           c->isActiveAndEnabled();
}

}  // namespace

void ContactDispatch::Deliver(const PendingContact& contact) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!current(a, contact.generationA) || !current(b, contact.generationB)) return;
    Notify(*a, *b, contact.trigger);
    // What a's side did to itself does not take the news from b's side.
    if (current(b, contact.generationB)) Notify(*b, *a, contact.trigger);
}

void ContactDispatch::Notify(Collider2D& self, Collider2D& other, bool trigger) {
    GameObject& object = self.gameObject();
    // Components are only freed after the frame, so indices stay valid; ones added by a
    // handler hear of the next contact.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object.components()[i];
        if (!(trigger ? component.hearsTriggers_ : component.hearsCollisions_)) continue;
        if (!component.isActiveAndEnabled()) continue;
        if (trigger) {
            component.OnTriggerEnter2D(other);
        } else {
            component.OnCollisionEnter2D(other);
        }
    }
}

}  // namespace engine
