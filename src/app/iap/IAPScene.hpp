#pragma once

#include "app/GameConfig.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "ui/ScreenKit.hpp"

namespace engine {
class Text;
}

namespace delve {

class IAPMgr;

// Adds the purchase manager, its panel ("iapPnl", "iapBtn0".."iapBtn3", "iapCloseBtn") and
// the store's dialog to the main scene, with the simulated store as the engine's store when
// it has none, and makes the header's coins and crystals, beside the crystal counter
// `stoneText`, open the panel ("iapOpenBtn").
IAPMgr& AddPurchases(engine::Scene& scene, const GameConfig& config, const kit::Art& art,
                     const engine::Ref<engine::Text>& stoneText);

}  // namespace delve
