#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/SceneManager.hpp"

namespace delve {

// Makes the game's scenes ("title", "main", "howto") loadable by name.
void RegisterScenes(engine::SceneManager& scenes, const GameConfig& config);

// Saves the game when the player leaves it from the main scene (window closed, back
// button, the end of a headless run); on the other scenes there is nothing to save.
void SaveBeforeLeaving(engine::Engine& engine);

}  // namespace delve
