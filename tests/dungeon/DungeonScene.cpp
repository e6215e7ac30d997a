/*
 * Builds the main scene for the dungeon tests and gives them shortcuts to set up a field and read
 * it. The start functions choose the content and then go through load(), which starts the scene
 * and looks up the journal and log panel. The field helpers work on the object pools of BattleMgr,
 * so they need a started scene.
 */
#include "DungeonScene.hpp"

#include <filesystem>
#include <memory>

#include "core/GameMgr.hpp"
#include "core/data/Content.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "support/TestPaths.hpp"
#include "ui/DmgNumCtrl.hpp"

namespace delve::testing {

namespace {

// The small rule data set, read once: row k of the floor table holds normal enemy k (base
// hit points 7) and boss 300 + k (50); status rows rise by 10 EXP a level; every drop row
// holds items 1 to 15 in column order.
std::shared_ptr<const Content> RuleContent() {
    // Loaded on the first call and then shared between scenes, which is why it is const.
    static const auto content = std::make_shared<const Content>(
        LoadContent(std::filesystem::path(delve::test::FixturesDir()) / "dungeon"));
    return content;
}

}  // namespace

void DungeonScene::Start() {
    // The config has to be filled in before load(), because StartMain builds the scene from it.
    config.contentDir = std::filesystem::path(delve::test::FixturesDir()) / "dungeon";
    config.content = RuleContent();
    load();
}

void DungeonScene::StartQuiet() {
    Start();
    GameMgr::Inst()->isHardMode = false;
    standStill();
    takeOffRings();
}

void DungeonScene::StartShipped() {
    load();
}

void DungeonScene::load() {
    StartMain();
    journal_ = scene().FindObjectOfType<RunJournal>();
    logPnl_ = battle().logPnl;
}

std::vector<EnemyCtrl*> DungeonScene::enemies() {
    std::vector<EnemyCtrl*> on;
    for (const auto& e : battle().enemyPool->allObj) {
        // Pool entries may be null or at rest. The pointers handed out do not own the enemies.
        if (e && e->gameObject().activeSelf()) on.push_back(e.get());
    }
    return on;
}

std::vector<boxController*> DungeonScene::chests() {
    std::vector<boxController*> on;
    for (const auto& b : battle().boxPool->allObj) {
        if (b && b->gameObject().activeSelf()) on.push_back(b.get());
    }
    return on;
}

std::vector<std::string> DungeonScene::numbers() {
    std::vector<std::string> shown;
    for (const auto& n : battle().dmgNumPool->allObj) {
        if (n && n->gameObject().activeSelf()) shown.push_back(n->numText->text);
    }
    return shown;
}

void DungeonScene::sweep() {
    auto back = [](auto& pool) {
        for (std::size_t i = 0; i < pool.allObj.size(); ++i) {
            auto* obj = pool.allObj[i].get();
            // Objects already at rest are passed over, so none is returned twice.
            if (obj != nullptr && obj->gameObject().activeSelf()) pool.PushToPool(obj);
        }
    };
    back(*battle().boxPool);
    back(*battle().coinPool);
    back(*battle().stonePool);
    back(*battle().enemyPool);
}

void DungeonScene::standStill() {
    sweep();
    hero().speed = 0.0f;
}

void DungeonScene::fillFloor(int floor, int num) {
    sweep();
    // The floor must be set before spawning, which picks the enemies by it.
    GameMgr::Inst()->dataCommon.crntFloor = floor;
    battle().spawnEnemies(num);
}

EnemyCtrl& DungeonScene::oneEnemy(int floor, float x) {
    fillFloor(floor, 1);
    // front() needs at least one active enemy, which the spawn above provides.
    EnemyCtrl& e = *enemies().front();
    e.transform().setPosition(engine::Vec3(x, 0.0f, 0.5f));
    return e;
}

void DungeonScene::wear(AccType acc, int lv) {
    // Written straight into the ability table, so no item is added or equipped.
    AccAbility& a = heroMgr().AA[static_cast<std::size_t>(acc)];
    a.isActive = true;
    a.Lv = lv;
}

void DungeonScene::takeOffRings() {
    for (AccAbility& a : heroMgr().AA)
        a.Reset();
}

}  // namespace delve::testing
