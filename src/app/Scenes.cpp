#include "app/Scenes.hpp"

#include "app/MainScene.hpp"

namespace delve {

void RegisterScenes(engine::SceneManager& scenes, const GameConfig& config) {
    scenes.Register("main", [config](engine::Scene& scene) { BuildMainScene(scene, config); });
}

}  // namespace delve
