#include "app/Scenes.hpp"

#include "app/MainScene.hpp"
#include "app/title/HowToScene.hpp"
#include "app/title/TitleScene.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"

namespace delve {

void RegisterScenes(engine::SceneManager& scenes, const GameConfig& config) {
    scenes.Register("title", [config](engine::Scene& scene) { BuildTitleScene(scene, config); });
    scenes.Register("main", [config](engine::Scene& scene) { BuildMainScene(scene, config); });
    scenes.Register("howto", [config](engine::Scene& scene) { BuildHowToScene(scene, config); });
}

void SaveBeforeLeaving(engine::Engine& engine) {
    // Only the game has anything to save; the title and the tutorial hold no progress.
    engine::Scene* scene = engine.scenes().active();
    if (scene == nullptr || scene->FindObjectOfType<GameMgr>() == nullptr) return;
    if (GameMgr* game = GameMgr::Inst()) game->OnApplicationQuit();
}

}  // namespace delve
