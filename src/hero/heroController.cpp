/*
 * Runs the hero's frame: hunger first, then a look-ahead that starts a swing or takes a step, then
 * the pause countdown. attackFlg ties the look-ahead to the swing routine: seeing an enemy sets
 * it, which stops both looking and walking, and the routine clears it after its wait. Health and
 * stomach changes go through HeroMgr, while BattleMgr shows the log lines and numbers.
 * InitHeroController has to be called before any of these frame rules run.
 */
#include "hero/heroController.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/soundPlayer.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/DungeonRules.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/rx/Streams.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroWeaponAttack.hpp"
#include "lang/Format.hpp"
#include "lang/UtilityMgr.hpp"
#include "ui/LogPnlCtrl.hpp"

namespace delve {

engine::Vec3 heroController::PopupPos() const {
    return transform().position() + engine::Vec3(0.0f, 0.2f, 0.0f);
}

void heroController::Awake() {
    atkFxPool.clear();
    // Pools are added in template order, so the value of swordFxType can index atkFxPool directly.
    atkFxPool.reserve(swingTemplates.size());
    for (const engine::Prefab& templ : swingTemplates)
        atkFxPool.emplace_back(&gameObject(), templ);
}

void heroController::InitHeroController() {
    // FindEnemy subtracts these offsets, so their signs are reversed: with a range of 0.5 the line
    // runs from 0.2 above his position to a point 0.5 further right. attackRange is read here, so
    // a later change does not move the line.
    rayStart_ = {0.0f, -0.2f};
    rayEnd_ = {-attackRange, -0.2f};
    // The rules run in this order, each for a living hero only: a rule that kills him, or
    // has him destroyed, stills the later ones of the same frame.
    engine::rx::EveryUpdate(*this)
        .Subscribe([this] {
            if (!isAlive) return;
            CheckHungerTimer(time().deltaTime);
            if (isDestroyed() || !isAlive) return;
            if (!attackFlg) FindEnemy();
            if (isDestroyed() || !isAlive) return;
            // Counts down after the look-ahead, so the frame that uses up the pause still does not
            // walk.
            if (stopTimer > 0.0f) stopTimer = std::max(0.0f, stopTimer - time().deltaTime);
        })
        .AddTo(*this);
}

void heroController::FindEnemy() {
    const engine::Vec2 pos = transform().position().xy();
    if (physics_ == nullptr) findPhysics();
    // A pause holds back walking but not fighting: an enemy on the line is attacked even while
    // stopTimer runs.
    attackFlg = physics_->LinecastHits(pos - rayStart_, pos - rayEnd_, enemyLayer);
    if (attackFlg) {
        AttackEnemy();
    } else if (!(stopTimer > 0.0f)) {
        DoWalk();
    }
}

void heroController::findPhysics() {
    physics_ = &scene().system<engine::PhysicsWorld>();
}

void heroController::DoWalk() {
    engine::Vec3 p = transform().localPosition();
    p.x += speed * time().deltaTime;
    transform().setLocalPosition(p);
}

void heroController::AttackEnemy() {
    engine::StartRoutine(*this, SwingAndWait());
}

engine::Routine heroController::SwingAndWait() {
    PlaySound(SoundType::sword, 1.0f);
    const auto kind = static_cast<std::size_t>(swordFxType);
    // A kind without a pool swings with no effect, but the sound and the wait still happen.
    if (kind < atkFxPool.size()) {
        if (heroWeaponAttack* fx = atkFxPool[kind].Get()) {
            fx->owner = this;
            fx->ResetFx(swordFxType);
        }
    }
    const HeroMgr* mgr = HeroMgr::Inst();
    // The wait is read once per swing, so a weapon changed during it sets the pace from the next
    // swing on.
    co_await engine::WaitForSeconds(mgr != nullptr ? mgr->GetAtkFrq() : 0.2f);
    attackFlg = false;
}

void heroController::TakeDmg(int normalDmg, int trueDmg) {
    if (!isAlive) return;
    HeroMgr* mgr = HeroMgr::Inst();
    if (mgr == nullptr) return;
    const int resist = mgr->getResistDamage();
    const int part = HeroNormalPart(normalDmg, resist, HeroMgr::MAXDmg);
    const int dmg = SaturateInt(std::int64_t{trueDmg} + part);
    if (BattleMgr* battle = BattleMgr::Inst()) {
        // Shown before the health loss, which may kill him, so the hit is reported ahead of the
        // death.
        battle->setLogText(FormatText(getLang("UI_TakeDmg"), dmg));
        battle->createDmgNum(PopupPos(), "<#f00>" + std::to_string(dmg), true);
    }
    mgr->TakeDmg(dmg);
}

void heroController::DoStarve(int num) {
    if (!isAlive) return;
    // Set before the damage below, because this point of damage may be the one that kills him and
    // hurtBy then names the cause.
    hurtBy = "starving";
    BattleMgr* battle = BattleMgr::Inst();
    if (battle != nullptr) {
        if (LogPnlCtrl* log = battle->logPnl.get()) {
            log->Log(getLang("UI_Starving") + " " + FormatText(getLang("UI_TakeDmg"), num));
        }
        battle->createDmgNum(PopupPos(), "<#f00>" + std::to_string(num), true);
    }
    if (HeroMgr* mgr = HeroMgr::Inst()) mgr->TakeDmg(num);
}

void heroController::CheckHungerTimer(float step) {
    HeroMgr* mgr = HeroMgr::Inst();
    if (mgr == nullptr) return;
    stomachTimer += step;
    if (!(stomachTimer > mgr->GetStomachSpeed())) return;
    // Going from 1 to 0 still heals; the next tick reaches −1, is put back to 0 and starves him
    // for 1 damage instead.
    mgr->dataHero.heroStomach -= 1;
    if (mgr->dataHero.heroStomach < 0) {
        mgr->dataHero.heroStomach = 0;
        DoStarve(1);
    } else {
        mgr->HealHp(mgr->GetAutoHeal(), false);
    }
    // Starts again from zero instead of subtracting the interval, so a long frame gives one tick
    // and its surplus is dropped.
    stomachTimer = 0.0f;
}

void heroController::SetScaleAndSpeed(float scale, float spd) {
    speed = spd;
    // The scale changes height alone; a factor of 0.5 halves him but leaves his width at 1.
    transform().setLocalScale(engine::Vec3(1.0f, scale, 1.0f));
}

void heroController::ChangeSprite(bool alive) {
    if (heroAlive) heroAlive->SetActive(alive);
    if (heroDead) heroDead->SetActive(!alive);
}

void heroController::OnCollisionEnter2D(engine::Collider2D& other) {
    // Matches the exit object itself, so other collisions are ignored, as is every collision while
    // no exit is set.
    if (!exit || &other.gameObject() != exit.get()) return;
    if (BattleMgr* battle = BattleMgr::Inst()) battle->fadeOutIn(isAlive);
    if (enterance) transform().setPosition(enterance->transform().position());
}

}  // namespace delve
