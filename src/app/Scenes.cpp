#include "app/Scenes.hpp"

namespace delve {

void RegisterScenes(engine::SceneManager& scenes, const GameConfig& /*config*/) {
    scenes.Register("main", [](engine::Scene&) {});
}

}  // namespace delve
