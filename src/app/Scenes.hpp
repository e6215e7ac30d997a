#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/SceneManager.hpp"

namespace delve {

// Makes the game's scenes ("title", "main", "howto") loadable by name.
void RegisterScenes(engine::SceneManager& scenes, const GameConfig& config);

}  // namespace delve
