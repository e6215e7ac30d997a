#include "dungeon/stoneController.hpp"

#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve {

void stoneController::Awake() {
    _rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void stoneController::Jump() {
    engine::Random& random = engine().random();
    const float u = random.Range(3.0f, 4.0f);
    const float v = random.Range(0.0f, 0.2f);
    if (engine::Rigidbody2D* rb = _rb.get()) rb->AddImpulse({u * v, u});
}

void stoneController::OnCollisionEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "player") return;
    if (GameMgr* game = GameMgr::Inst()) game->addStone(1);
    if (soundPlayer* sp = soundPlayer::instance.get()) sp->PlaySound(SoundType::coin, 1.0f);
    if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->stonePool) {
        battle->stonePool->PushToPool(this);
    }
}

}  // namespace delve
