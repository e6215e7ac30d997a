/*
 * Moves a projectile each frame, counts down its life and returns it to the shared pool; contact
 * with the hero deals damage without ending the flight.
 */
#include "dungeon/enemyAttack.hpp"

#include <cmath>
#include <string>

#include "dungeon/BattleMgr.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "hero/heroController.hpp"

namespace delve {

void enemyAttack::Update() {
    const float step = time().deltaTime;
    const engine::Vec3 along = dir * (speed * step);
    // Along its own axes: the direction follows the projectile's rotation.
    const float rad = transform().rotation() * 3.14159265f / 180.0f;
    // Standard 2D rotation: at 90 degrees, a local step of (1, 0) becomes (0, 1) in the world.
    const engine::Vec3 world(along.x * std::cos(rad) - along.y * std::sin(rad),
                             along.x * std::sin(rad) + along.y * std::cos(rad), along.z);
    transform().setPosition(transform().position() + world);
    lifetime -= step;
    if (lifetime < 0.0f) {
        if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->enemyAtkFxPool) {
            battle->enemyAtkFxPool->PushToPool(this);
        }
    }
}

void enemyAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "player") return;
    if (heroController* hero = other.gameObject().GetComponent<heroController>()) {
        // Written before the damage lands and only while the hero lives, so later hits keep the
        // name already recorded.
        if (hero->isAlive) hero->hurtBy = "enm" + std::to_string(shooterId);
        hero->TakeDmg(enemyAtk, 0);
    }
}

}  // namespace delve
