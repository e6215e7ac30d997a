#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"

namespace delve {

class AdMgr;

// Adds the dispatcher, the four ad managers and the ad views to the main scene, with the
// simulated network as the engine's ad network when it has none.
AdMgr& AddAdvertising(engine::Scene& scene, const GameConfig& config, const kit::Art& art);

}  // namespace delve
