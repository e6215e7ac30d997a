#include "dungeon/coinController.hpp"

#include "app/soundPlayer.hpp"
#include "dungeon/BattleMgr.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "hero/HeroMgr.hpp"

namespace delve {

void coinController::Awake() {
    _rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void coinController::Jump() {
    engine::Random& random = engine().random();
    const float u = random.Range(3.0f, 4.0f);
    const float v = random.Range(0.0f, 0.2f);
    if (engine::Rigidbody2D* rb = _rb.get()) rb->AddImpulse({u * v, u});
}

void coinController::OnCollisionEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "player") return;
    if (HeroMgr* mgr = HeroMgr::Inst()) mgr->pickUpCoin(1);
    if (soundPlayer* sp = soundPlayer::instance.get()) sp->PlaySound(SoundType::coin, 1.0f);
    if (BattleMgr* battle = BattleMgr::Inst(); battle != nullptr && battle->coinPool) {
        battle->coinPool->PushToPool(this);
    }
}

}  // namespace delve
