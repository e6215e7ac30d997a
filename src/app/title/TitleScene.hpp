#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/Scene.hpp"

namespace delve {

// Builds the title scene: the title picture and logo, the start, how-to and privacy
// buttons, the version, the loading overlay and the music.
void BuildTitleScene(engine::Scene& scene, const GameConfig& config);

}  // namespace delve
