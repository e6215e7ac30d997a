/*
 * Times a pooled swing effect and passes its trigger contacts on to enemies as damage; ResetFx
 * must run on each reuse, since it starts the timer that ends in DestroyFx.
 */
#include "hero/heroWeaponAttack.hpp"

#include "dungeon/EnemyCtrl.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"

namespace delve {

namespace {
constexpr float kSwingLife = 0.2f;
}

void heroWeaponAttack::ResetFx(SwordFxType sfType) {
    swordFxType = sfType;
    transform().setLocalPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
    // A timer left from an earlier swing would otherwise end this one early.
    removal_.Stop();
    removal_ = engine::DelayedCall(
        *this, kSwingLife, [this] { DestroyFx(); }, true);
}

void heroWeaponAttack::DestroyFx() {
    removal_.Stop();
    heroController* hero = owner.get();
    if (hero == nullptr) return;
    const auto kind = static_cast<std::size_t>(swordFxType);
    if (kind < hero->atkFxPool.size()) hero->atkFxPool[kind].PushToPool(this);
}

void heroWeaponAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "enemy") return;
    EnemyCtrl* enemy = other.gameObject().GetComponent<EnemyCtrl>();
    HeroMgr* mgr = HeroMgr::Inst();
    if (enemy == nullptr || mgr == nullptr) return;
    // With multiHit one contact deals three hits, these two and the common one below, each asking
    // for its own damage figure.
    if (mgr->HasAcc(AccType::multiHit)) {
        enemy->TakeDmg(mgr->getAttackDamage(), 0, true);
        enemy->TakeDmg(mgr->getAttackDamage(), 0, true);
    }
    enemy->TakeDmg(mgr->getAttackDamage(), 0, false);
}

}  // namespace delve
