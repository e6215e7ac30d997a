/*
 * Runs an enemy from set-up to defeat. setStatus loads its numbers, resets the timer and rebuilds
 * the watch line, so it has to come before each use. Update then looks for the living hero along
 * that line and, while he is on it, runs the timer that ends in a shot from the battle manager's
 * pool. TakeDmg lowers Hp and at zero calls Kill, which logs the defeat, pays through DropReward
 * and returns the enemy to its pool.
 */
#include "dungeon/EnemyCtrl.hpp"

#include <cstdint>
#include <string>

#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/DBMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "dungeon/BattleMgr.hpp"
#include "dungeon/DungeonRules.hpp"
#include "dungeon/RunJournal.hpp"
#include "dungeon/bossStatus.hpp"
#include "dungeon/enemyAttack.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "hero/HeroMgr.hpp"
#include "hero/heroController.hpp"
#include "items/ItemMgr.hpp"
#include "lang/Format.hpp"
#include "lang/SprMgr.hpp"
#include "lang/UtilityMgr.hpp"
#include "save/SaveMgr.hpp"

namespace delve {

engine::Vec3 EnemyCtrl::PopupPos() const {
    return transform().position() + engine::Vec3(0.0f, 0.2f, 0.0f);
}

void EnemyCtrl::setStatus(const EnemyDBData& enemyData, float coef, bool boss) {
    Id = enemyData.index;
    const SaveMgr* save = SaveMgr::Inst();
    const auto lang = static_cast<std::size_t>(save != nullptr ? save->LangIndex() : 1);
    Name = lang < enemyData.name.size() ? enemyData.name[lang] : std::string();
    Image = enemyData.image;
    Lv = enemyData.stats[kStatLv];
    Hp = EnemyHpFor(enemyData.stats[kStatHp], coef);
    Exp = enemyData.stats[kStatExp];
    Coin = enemyData.stats[kStatCoin];
    Pow = enemyData.stats[kStatPow];
    Atk = enemyData.stats[kStatAtk];
    Def = enemyData.stats[kStatDef];
    dropItem = enemyData.stats[kStatDropItem];
    AtkFrq = enemyData.rate[kRateAtkFrq];
    Drop = enemyData.rate[kRateDrop];
    isBoss = boss;
    rayStart_ = {0.0f, -0.2f};
    // atkRange is read here, so the reach must be set before setStatus. FindHero subtracts both
    // offsets: at 0.5 the line starts 0.2 above the position and ends 0.5 to the left of that
    // point.
    rayEnd_ = {atkRange, -0.2f};
    atkTimer_ = 0.0f;
    const GameMgr* game = GameMgr::Inst();
    if (game != nullptr && game->isHardMode) {
        Hp = SaturateInt(std::int64_t{Hp} * 5);
        Atk = SaturateInt(std::int64_t{Atk} * 5);
        Def = SaturateInt(std::int64_t{Def} * 5);
        // A quarter of the interval means four times the attacks: 2 seconds become 0.5.
        if (AtkFrq != 0.0f) AtkFrq *= 0.25f;
    }
    if (engine::Animator* anim = animator.get()) {
        if (const SprMgr* sprites = SprMgr::Inst())
            anim->setController(sprites->GetAnimator(Image));
    }
}

void EnemyCtrl::Update() {
    if (AtkFrq == 0.0f) return;
    const HeroMgr* mgr = HeroMgr::Inst();
    if (mgr == nullptr || !mgr->hero || !mgr->hero->isAlive) return;
    FindHero();
    if (!HeroIsFound) return;
    // Time gathers only while the hero is in sight and is kept when he leaves, so the wait resumes
    // where it stopped.
    atkTimer_ += time().deltaTime;
    if (atkTimer_ > AtkFrq) {
        DoAttack();
        atkTimer_ = 0.0f;
    }
}

void EnemyCtrl::FindHero() {
    const engine::Vec2 pos = transform().position().xy();
    if (physics_ == nullptr) findPhysics();
    HeroIsFound = physics_->LinecastHits(pos - rayStart_, pos - rayEnd_, heroLayer);
}

void EnemyCtrl::findPhysics() {
    physics_ = &scene().system<engine::PhysicsWorld>();
}

void EnemyCtrl::DoAttack() {
    BattleMgr* battle = BattleMgr::Inst();
    if (battle == nullptr || !battle->enemyAtkFxPool) return;
    enemyAttack* shot = battle->enemyAtkFxPool->Get();
    if (shot == nullptr) return;
    shot->transform().setPosition(transform().position() + engine::Vec3(0.0f, attackYOffset, 0.0f));
    shot->enemyAtk = Atk;
    shot->enemyPow = Pow;
    shot->shooterId = Id;
    shot->lifetime = atkLifetime;
}

void EnemyCtrl::TakeDmg(int normalDmg, int trueDmg, bool isMultiHit) {
    // A defeated enemy ignores further hits, so they cannot bring Kill and its rewards a second
    // time.
    if (Hp < 1) return;
    const int part = EnemyNormalPart(normalDmg, Def, HeroMgr::MAXDmg);
    int total = SaturateInt(std::int64_t{trueDmg} + part);
    // With a normal part of 100 and 50 true damage the total is 150, of which a multi-hit blow
    // deals 15. The cap is applied after this scaling.
    if (isMultiHit) total = MultiHitScale(total);
    if (total > HeroMgr::MAXDmg) total = HeroMgr::MAXDmg;
    Hp = SaturateInt(std::int64_t{Hp} - total);
    // Kill hands the enemy to its pool, yet the lines below still read its position and Hp, so the
    // pool must keep the object alive.
    if (Hp <= 0) Kill();
    if (BattleMgr* battle = BattleMgr::Inst()) {
        battle->createDmgNum(PopupPos(), (isMultiHit ? "<#aaa>" : "") + std::to_string(total),
                             false);
    }
    if (isBoss) UpdateBossHp();
}

void EnemyCtrl::UpdateBossHp() {
    BattleMgr* battle = BattleMgr::Inst();
    if (battle != nullptr && battle->bossHpBar) battle->bossHpBar->updateBar(Hp);
}

void EnemyCtrl::Kill() {
    BattleMgr* battle = BattleMgr::Inst();
    if (battle != nullptr) {
        if (Lv < 1000) {
            battle->setLogText(FormatText(getLang("UI_DefeatEnemy"), Name));
        } else {
            battle->resetLogText();
            battle->setLogText(Name);
        }
        if (battle->journal) ++battle->journal->enemiesDefeated;
    }
    if (StatsMgr* stats = StatsMgr::Inst()) stats->enemyDefeated(isBoss);
    if (isBoss) UpdateBossHp();
    DropReward();
    // This comes last because the rewards above still read the enemy's numbers and position.
    if (battle != nullptr && battle->enemyPool) battle->enemyPool->PushToPool(this);
}

void EnemyCtrl::DropReward() {
    BattleMgr* battle = BattleMgr::Inst();
    HeroMgr* mgr = HeroMgr::Inst();
    if (battle == nullptr) return;
    const engine::Vec2 at = PopupPos().xy();
    engine::Random& random = engine().random();

    battle->spawnCoins(at, Coin);
    if (mgr != nullptr) mgr->AddExp(Exp);
    if (isBoss) battle->spawnStone(at, random.Range(0, 1));

    // The markers are tested before the rings change Drop: a chance of 0.5 doubled to 1.0 below is
    // still rolled, not taken for a fixed drop.
    if (Drop == 2.0f) {
        ItemMgr* items = ItemMgr::Inst();
        if (items != nullptr && items->CheckItemExist(dropItem) == 0)
            battle->spawnBox(at, dropItem);
        return;
    }
    if (Drop == 1.0f) {
        battle->spawnBox(at, dropItem);
        return;
    }

    const DropAbilities acc = mgr != nullptr ? DropAbilities::Of(*mgr) : DropAbilities{};
    // This overwrites the field, so a reused enemy needs setStatus first, or the rings would count
    // twice.
    Drop = DropChance(Drop, acc);
    const float r = DropSelector(random.value(), acc, random);
    if (!(random.value() < Drop)) return;

    const DBMgr* db = DBMgr::Inst();
    if (db == nullptr) return;
    const auto& rows = db->dropItemDB.param;
    // Each row covers 100 levels: level 250 uses row 2, a negative level uses row 0, and a level
    // past the last row leaves no chest.
    const auto band = static_cast<std::size_t>(Lv < 0 ? 0 : Lv / 100);
    if (band >= rows.size()) return;
    battle->spawnBox(at, DropFromRow(rows[band], r, random));
}

}  // namespace delve
