#include "dungeon/boxController.hpp"

#include "app/soundPlayer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "items/ItemMgr.hpp"

namespace delve {

void boxController::Jump() {
    open_ = false;
    if (engine::SpriteRenderer* r = sr.get()) r->setSprite(boxClosed);
    if (engine::Rigidbody2D* rb = rb2d.get()) rb->setSimulated(true);
    if (engine::BoxCollider2D* c = bc2d.get()) c->setTrigger(false);
    if (engine::Rigidbody2D* rb = rb2d.get()) rb->AddImpulse({0.0f, 1.0f});
}

void boxController::openBox() {
    open_ = true;
    if (engine::SpriteRenderer* r = sr.get()) r->setSprite(boxOpened);
    PlaySound(SoundType::box, 1.0f);
    if (ItemMgr* items = ItemMgr::Inst()) items->addItemWithLog(Id);
    if (engine::Rigidbody2D* rb = rb2d.get()) rb->setSimulated(false);
    if (engine::BoxCollider2D* c = bc2d.get()) c->setTrigger(true);
    engine::Vec3 p = transform().position();
    p.y = 2.5f;
    transform().setPosition(p);
}

void boxController::OnCollisionEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "player") return;
    // An open chest is a trigger and reports no collisions; the flag guards a contact
    // that began in the same step as the opening.
    if (open_) return;
    openBox();
}

}  // namespace delve
