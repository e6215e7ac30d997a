#include "DungeonScene.hpp"

#include <memory>

#include "app/GameConfig.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "core/data/Content.hpp"
#include "engine/scene/GameObject.hpp"

namespace delve::testing {

void DungeonScene::Start(const std::filesystem::path& contentDir) {
    GameConfig config;
    config.contentDir = contentDir;
    config.content = std::make_shared<const Content>(LoadContent(contentDir));
    RegisterScenes(engine().scenes(), config);
    engine().scenes().LoadScene("main");
    step(1);
    journal_ = scene().FindObjectOfType<RunJournal>();
    logPnl_ = battle().logPnl;
}

std::vector<EnemyCtrl*> DungeonScene::enemies() {
    std::vector<EnemyCtrl*> on;
    for (const auto& e : battle().enemyPool->allObj) {
        if (e && e->gameObject().activeSelf()) on.push_back(e.get());
    }
    return on;
}

void DungeonScene::fillFloor(int floor, int num) {
    for (EnemyCtrl* e : enemies())
        battle().enemyPool->PushToPool(e);
    GameMgr::Inst()->dataCommon.crntFloor = floor;
    battle().spawnEnemies(num);
}

void DungeonScene::wear(AccType acc, int lv) {
    AccAbility& a = heroMgr().AA[static_cast<std::size_t>(acc)];
    a.isActive = true;
    a.Lv = lv;
}

void DungeonScene::takeOffRings() {
    for (AccAbility& a : heroMgr().AA)
        a.Reset();
}

}  // namespace delve::testing
