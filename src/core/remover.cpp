/*
 * Both contact callbacks act alike: the object that owns the other collider goes, with no check of
 * its kind.
 */
#include "core/remover.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

void remover::OnTriggerEnter2D(engine::Collider2D& other) {
    scene().Destroy(other.gameObject());
}

void remover::OnCollisionEnter2D(engine::Collider2D& other) {
    scene().Destroy(other.gameObject());
}

}  // namespace delve
