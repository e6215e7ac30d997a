/*
 * Runs the field from one floor to the next. A fade leads, at full black, to either the next floor
 * or a restart; both sweep the old objects back into their pools before new enemies appear.
 * Ordinary floors draw enemy ids from the row that PlanFloor picks, while special floors use fixed
 * line-ups, and both kinds get their enemies through GetEnemy. The current floor lives in GameMgr
 * and is read afresh by each step, so it has to change before anything spawns. Drops, damage
 * numbers and notices come from pools made in Init, and calls made before that do nothing.
 */
#include "dungeon/BattleMgr.hpp"

#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cstdint>

#include "app/soundPlayer.hpp"
#include "core/GameMgr.hpp"
#include "core/StatsMgr.hpp"
#include "core/data/DBMgr.hpp"
#include "core/data/DataSetMgr.hpp"
#include "dungeon/DungeonRules.hpp"
#include "dungeon/EnemyCtrl.hpp"
#include "dungeon/bossStatus.hpp"
#include "dungeon/boxController.hpp"
#include "dungeon/coinController.hpp"
#include "dungeon/enemyAttack.hpp"
#include "dungeon/stoneController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "hero/HeroMgr.hpp"
#include "items/ItemMgr.hpp"
#include "items/StoreMgr.hpp"
#include "ui/DmgNumCtrl.hpp"
#include "ui/LogPnlCtrl.hpp"
#include "ui/NotifView.hpp"

namespace delve {

namespace {

// Length of one half of the fade; it is used once towards black and once back, so the whole
// transition takes twice this.
constexpr float kFadeHalf = 0.5f;
// Floating numbers that start closer than this (canvas units) come from one spot.
constexpr float kDmgNumSameSpot = 24.0f;

// Falls back to floor 1 when there is no GameMgr, so the spawning and damage sums still have a
// valid floor.
int CurrentFloor() {
    const GameMgr* game = GameMgr::Inst();
    return game != nullptr ? game->dataCommon.crntFloor : 1;
}

}  // namespace

// Numbers and notices go under their own UI containers, the other five pools under this object.
// The templates and both containers must be set before this runs, since the pools are built from
// them here.
void BattleMgr::Init() {
    engine::GameObject* self = &gameObject();
    notifPool = std::make_unique<Pool<NotifView>>(notifViewContainer.get(), notifTemplate);
    dmgNumPool = std::make_unique<Pool<DmgNumCtrl>>(dmgNumContainer.get(), dmgNumTemplate);
    boxPool = std::make_unique<Pool<boxController>>(self, boxTemplate);
    coinPool = std::make_unique<Pool<coinController>>(self, coinTemplate);
    stonePool = std::make_unique<Pool<stoneController>>(self, stoneTemplate);
    enemyAtkFxPool = std::make_unique<Pool<enemyAttack>>(self, enemyAtkFxTemplate);
    enemyPool = std::make_unique<Pool<EnemyCtrl>>(self, enemyTemplate);
}

void BattleMgr::spawnEnemies(int num) {
    // Hidden first, because a boss spawned further down shows the bar again through GetEnemy.
    if (bossStatus* bar = bossHpBar.get()) bar->HideBossBar();
    const int f = CurrentFloor();
    const FloorPlan plan = PlanFloor(f);
    const DBMgr* db = DBMgr::Inst();
    engine::Random& random = engine().random();
    if (db != nullptr && !db->floorDB.param.empty()) {
        const auto& rows = db->floorDB.param;
        // The clamp lets the last row serve when the plan points past the table: row 100 of a
        // table with 100 rows becomes row 99.
        const auto i =
            static_cast<std::size_t>(std::clamp(plan.row, 0, static_cast<int>(rows.size()) - 1));
        const floorDatabase::Param r = rows[i];
        if (plan.boss) {
            spawnBossEnemy(r.boss1, r.boss2, 1.8f);
            for (int n = 0; n < num; ++n) {
                const int id = random.Range(r.low, r.high);
                // The range stops at 1.7, short of the 2.0 used on other floors, so these enemies
                // start left of the boss at 1.8.
                spawnEnemy(id, random.Range(-1.7f, 1.7f));
            }
        } else {
            for (int n = 0; n < num; ++n) {
                const int id = random.Range(r.low, r.high);
                spawnEnemy(id, random.Range(-1.7f, 2.0f));
            }
        }
    }
    // A chance of 1% each time a floor is filled, even if the floor table is empty. When the three
    // item checks add up to more than 2, a second draw of 5% must also succeed, which leaves 0.05%
    // overall.
    if (random.value() < 0.01f) {
        int held = 0;
        if (const ItemMgr* items = ItemMgr::Inst()) {
            held = items->CheckItemExist(360) + items->CheckItemExist(362) +
                   items->CheckItemExist(363);
        }
        if (held <= 2 || random.value() < 0.05f) spawnChicken();
    }
}

// Takes an enemy from the pool and gives it the stats of record "enm" plus the id. The result is
// null if the pool, the record or a free object is lacking, so callers must check it. Placing the
// enemy is left to them.
EnemyCtrl* BattleMgr::GetEnemy(int id, bool isBoss) {
    if (!enemyPool) return nullptr;
    const DataSetMgr* data = DataSetMgr::Inst();
    const EnemyDBData* record =
        data != nullptr ? data->GetEnemy("enm" + std::to_string(id)) : nullptr;
    // Checked before the pool is touched, so an unknown id does not leave a half-prepared enemy on
    // the field.
    if (record == nullptr) {
        engine().log().Error("[BattleMgr] No enemy record enm" + std::to_string(id));
        return nullptr;
    }
    EnemyCtrl* enemy = enemyPool->Get();
    if (enemy == nullptr) return nullptr;
    // Pooled enemies are reused, so both branches set scale, range and lifetime in full. A value
    // left out of one branch would carry over from the enemy's previous role.
    if (isBoss) {
        enemy->transform().setLocalScale(engine::Vec3(2.0f, 2.0f, 2.0f));
        enemy->atkRange = 1.5f;
        enemy->atkLifetime = 0.5f;
        enemy->setStatus(*record, 1.0f, true);
        // Comes after setStatus, so the bar receives the name and health of this boss and not
        // those of the object's last use.
        if (bossStatus* bar = bossHpBar.get()) bar->ShowBossBar(enemy->Name, enemy->Hp);
    } else {
        enemy->transform().setLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
        enemy->atkRange = 0.5f;
        enemy->atkLifetime = 0.3f;
        // Normal enemies grow within each area, from 0.5 on floor 1 to 5.0 on floor 10, whereas a
        // boss keeps a fixed 1.0.
        enemy->setStatus(*record, FloorCoef(CurrentFloor()), false);
    }
    return enemy;
}

void BattleMgr::spawnEnemy(int enemyId, float posX) {
    EnemyCtrl* enemy = GetEnemy(enemyId, false);
    if (enemy == nullptr) return;
    engine::Random& random = engine().random();
    const float y = random.Range(2.0f, 3.5f);
    // Depths of normal enemies lie between 0 and 1. Bosses stand at 1.5 and the chicken at -0.1,
    // so neither shares a depth with them.
    const float z = random.Range(0.0f, 1.0f);
    enemy->transform().setPosition(engine::Vec3(posX, y, z));
}

void BattleMgr::spawnBossEnemy(int id1, int id2, float posX) {
    engine::Random& random = engine().random();
    // Passing the same id twice makes the choice certain, as Event_Endless does with 407.
    const int id = random.value() < 0.7f ? id1 : id2;
    EnemyCtrl* enemy = GetEnemy(id, true);
    if (enemy == nullptr) return;
    enemy->transform().setPosition(engine::Vec3(posX, random.Range(2.0f, 3.5f), 1.5f));
}

void BattleMgr::spawnChicken() {
    const int f = CurrentFloor();
    // The record depends on depth: 405 up to floor 300, 408 from 301 to 600, 409 from 601 on. It
    // spawns as a normal enemy, so FloorCoef applies to it too.
    const int id = f < 301 ? 405 : (f <= 600 ? 408 : 409);
    EnemyCtrl* enemy = GetEnemy(id, false);
    if (enemy == nullptr) return;
    enemy->transform().setPosition(engine::Vec3(2.2f, engine().random().Range(2.0f, 3.5f), -0.1f));
}

void BattleMgr::spawnCoins(engine::Vec2 pos, int num) {
    if (!coinPool) return;
    for (int i = 0; i < num; ++i) {
        coinController* coin = coinPool->Get();
        // All coins start at the same point, and the position is set before Jump so that the
        // launch begins there.
        coin->transform().setPosition(engine::Vec3(pos.x, pos.y, 0.0f));
        coin->Jump();
    }
}

void BattleMgr::spawnStone(engine::Vec2 pos, int num) {
    if (!stonePool) return;
    for (int i = 0; i < num; ++i) {
        stoneController* stone = stonePool->Get();
        stone->transform().setPosition(engine::Vec3(pos.x, pos.y, 0.0f));
        stone->Jump();
    }
}

void BattleMgr::spawnBox(engine::Vec2 pos, int id) {
    if (id < 0 || !boxPool) return;
    boxController* box = boxPool->Get();
    box->transform().setPosition(engine::Vec3(pos.x, pos.y, 0.0f));
    // Set on every use, because a chest from the pool may still hold the id of its previous item.
    box->Id = id;
    box->Jump();
}

// Shows a number at the hit point, converted to container coordinates. If numbers of the same side
// are still showing near that point, it takes over their flight; otherwise it gets a random hop of
// its own.
void BattleMgr::createDmgNum(engine::Vec3 pos, const std::string& str, bool isPlayer) {
    if (!dmgNumPool) return;
    const engine::Vec2 p = WorldToUI(pos).xy();
    // Numbers still flying from the same spot make room, and the new one takes their hop,
    // so hits that come faster than they fade stay apart instead of reading as one.
    const DmgNumCtrl* burst = nullptr;
    // Only active numbers of the same side count, so hero and enemy numbers never push each other.
    // Every match makes room, and the last one in pool order lends its flight.
    for (const engine::Ref<DmgNumCtrl>& ref : dmgNumPool->allObj) {
        DmgNumCtrl* other = ref.get();
        if (other == nullptr || !other->gameObject().activeSelf() || other->forHero != isPlayer)
            continue;
        if ((other->origin - p).length() > kDmgNumSameSpot) continue;
        other->makeRoom();
        burst = other;
    }
    // Taken after the walk; a reused number taken earlier could match its own old origin and be
    // counted as part of the burst.
    DmgNumCtrl* num = dmgNumPool->Get();
    if (num == nullptr) return;
    if (engine::RectTransform* rt = num->_rt.get()) rt->setAnchoredPosition(p);
    num->transform().setLocalScale(engine::Vec3::one());
    // The starting point and side are stored for later calls, which compare against them and not
    // against where the number has flown to.
    num->origin = p;
    num->forHero = isPlayer;
    if (burst != nullptr) {
        num->setDmgNum(str, burst->flight());
        return;
    }
    engine::Random& random = engine().random();
    const float u1 = random.Range(10.0f, 40.0f);
    const float u2 = random.Range(20.0f, 40.0f);
    const engine::Vec2 side = isPlayer ? engine::Vec2::left() : engine::Vec2::right();
    // Draws of 30 and 25 give (-30, 25) for the hero and (30, 25) for an enemy.
    const engine::Vec2 offset = side * u1 + engine::Vec2::up() * u2;
    num->setDmgNum(str, engine::Vec3(offset));
}

// Goes from world to screen, from screen to canvas, then into the container's local space, with
// depth set to 0. If the camera, container or canvas is lacking, the world point comes back
// unconverted.
engine::Vec3 BattleMgr::WorldToUI(engine::Vec3 worldPos) const {
    const engine::Camera* cam = mainCam.get();
    engine::GameObject* container = dmgNumContainer.get();
    if (cam == nullptr || container == nullptr) return worldPos;
    const engine::RectTransform* rect = container->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return worldPos;
    const engine::Canvas* canvas = rect->rootCanvas();
    if (canvas == nullptr) return worldPos;
    const engine::Vec2 screen = cam->WorldToScreenPoint(worldPos).xy();
    const engine::Vec2 local = rect->CanvasToLocal(canvas->ScreenToCanvas(screen));
    return engine::Vec3(local.x, local.y, 0.0f);
}

void BattleMgr::setLogText(const std::string& str) {
    if (LogPnlCtrl* log = logPnl.get()) log->Log(str);
}

void BattleMgr::resetLogText() {
    if (LogPnlCtrl* log = logPnl.get()) log->clearLog();
}

void BattleMgr::showNotif(const engine::Sprite* spr, const std::string& notif) {
    if (!notifPool) return;
    for (const engine::Ref<NotifView>& view : notifPool->allObj) {
        // Idle views are moved as well. This happens before the new notice takes a view, so
        // SetView has the last word on that one.
        if (NotifView* v = view.get()) v->MovePos();
    }
    if (NotifView* v = notifPool->Get()) v->SetView(spr, notif);
}

void BattleMgr::damageAllEnemies(int atkh) {
    if (!enemyPool) return;
    // Multiplied in 64 bits and then limited: 3,000,000 on floor 1000 would be 3,000,000,000 and
    // becomes 2,147,483,647.
    const int dmg = SaturateInt(std::int64_t{atkh} * CurrentFloor());
    const HeroMgr* mgr = HeroMgr::Inst();
    const bool multi = mgr != nullptr && mgr->HasAcc(AccType::multiHitItem);
    // By index: a blow may kill, and what a kill sets off must not invalidate the walk.
    for (std::size_t i = 0; i < enemyPool->allObj.size(); ++i) {
        EnemyCtrl* enemy = enemyPool->allObj[i].get();
        if (enemy == nullptr || !enemy->gameObject().activeSelf()) continue;
        // With this ability each enemy gets two extra blows, flagged true, ahead of the ordinary
        // one, three in all.
        if (multi) {
            enemy->TakeDmg(0, dmg, true);
            enemy->TakeDmg(0, dmg, true);
        }
        enemy->TakeDmg(0, dmg, false);
    }
}

// Returns active chests, coins, crystals and enemies to their pools for reuse. Attack effects,
// numbers and notices are not touched.
void BattleMgr::DestroyFieldObjs() {
    auto sweep = [](auto& pool) {
        if (!pool) return;
        for (std::size_t i = 0; i < pool->allObj.size(); ++i) {
            auto* obj = pool->allObj[i].get();
            // Idle objects are skipped because they are already back in the pool.
            if (obj != nullptr && obj->gameObject().activeSelf()) pool->PushToPool(obj);
        }
    };
    sweep(boxPool);
    sweep(coinPool);
    sweep(stonePool);
    sweep(enemyPool);
}

void BattleMgr::fadeOutIn(bool isAssending) {
    namespace tw = engine::tween;
    if (isAssending) {
        PlaySound(SoundType::stair, 1.0f);
    }
    engine::Image* img = fadeImg.get();
    // Without the image no sequence is built, so neither the floor change nor the restart takes
    // place. The steps below keep this bare pointer, so the image must outlive the fade.
    if (img == nullptr) return;
    auto alpha = [img] { return img->color.a; };
    auto setAlpha = [img](float a) { img->color.a = a; };
    // The field is rebuilt while the screen is black.
    fadeSeq_ = tw::MakeSequence(*this)
                   .OnStart([img] {
                       // Starts from clear black, whatever colour the image was left with.
                       img->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
                   })
                   .Append(tw::DOFade(*img, alpha, setAlpha, 1.0f, kFadeHalf))
                   .AppendCallback([this, isAssending] {
                       if (isAssending) {
                           GotoNextFloor();
                       } else {
                           restart();
                       }
                   })
                   .Append(tw::DOFade(*img, alpha, setAlpha, 0.0f, kFadeHalf));
}

void BattleMgr::GotoNextFloor() {
    DestroyFieldObjs();
    GameMgr* game = GameMgr::Inst();
    if (game == nullptr) return;
    // The floor advances before the statistics and the spawning, which all work with the new
    // number.
    game->addFloor(1);
    const int f = game->dataCommon.crntFloor;
    if (StatsMgr* stats = StatsMgr::Inst()) stats->floorEntered(f);
    // The hall's fixed fight appears while the best floor is below 102, so a best of exactly 101
    // still gets it. With a best of 150, floor 101 is filled like an ordinary floor, shop
    // included.
    if (f == 101 && game->dataCommon.bestFloor < 102) {
        Event_101F();
    } else if (f == 1001) {
        Event_1001F();
    } else if (f > 1001) {
        Event_Endless();
    } else {
        // The shop is restocked only on this ordinary path, not on the special floors.
        if (StoreMgr* store = StoreMgr::Inst()) store->setStoreItem();
        spawnEnemies(engine().random().Range(1, 10));
    }
}

// The order matters: the game is reset first so that spawnEnemies reads the floor it leaves, and
// the sweep precedes the spawning or it would take the new enemies too.
void BattleMgr::restart() {
    if (GameMgr* game = GameMgr::Inst()) game->restartGame();
    resetLogText();
    DestroyFieldObjs();
    spawnEnemies(engine().random().Range(1, 10));
}

// These four spawn as normal enemies, so FloorCoef(101), which is 0.5, scales them and no boss bar
// is shown.
void BattleMgr::Event_101F() {
    spawnEnemy(410, -1.0f);
    spawnEnemy(411, 0.0f);
    spawnEnemy(412, 0.0f);
    spawnEnemy(413, 2.0f);
}

void BattleMgr::Event_1001F() {
    engine::Log& log = engine().log();
    log.Info("Event_1001F");
    const std::pair<int, float> set[] = {{414, -1.4f}, {415, -0.8f}, {416, 0.0f},
                                         {417, 0.0f},  {418, 1.0f},  {419, 2.0f}};
    int n = 0;
    for (auto [id, x] : set) {
        spawnEnemy(id, x);
        log.Info("Event_1001F " + std::to_string(++n));
    }
}

void BattleMgr::Event_Endless() {
    spawnEnemy(418, -1.0f);
    for (float x : {-0.5f, 0.0f, 0.5f, 1.0f, 1.5f})
        spawnEnemy(406, x);
    spawnBossEnemy(407, 407, 1.8f);
}

}  // namespace delve
