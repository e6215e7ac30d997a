#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

// Builds the how-to scene: the tutorial text scrolling in its frame, the buttons into the
// game and back to the title, the loading overlay for the way into the game, and music.
void BuildHowToScene(engine::Scene& scene, const GameConfig& config);

}  // namespace delve
