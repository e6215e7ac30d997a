#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

// Builds the main scene: the managers, the audio players, the field with its screen, and
// the item managers, all wired together and set to the run's configuration.
void BuildMainScene(engine::Scene& scene, const GameConfig& config);

}  // namespace delve
