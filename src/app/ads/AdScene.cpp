#include "app/ads/AdScene.hpp"

#include <memory>

#include "app/ads/AdMgr.hpp"
#include "app/ads/AdOverlay.hpp"
#include "app/ads/BannerAdMgr.hpp"
#include "app/ads/Dispatcher.hpp"
#include "app/ads/InterAdMgr.hpp"
#include "app/ads/RewardAdMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/SimulatedAdNetwork.hpp"

namespace delve {

AdMgr& AddAdvertising(engine::Scene& scene, const GameConfig& config, const kit::Art& art) {
    engine::Services& services = scene.engine().services();
    if (!services.ads) {
        // Its own draws, seeded from the run's source without taking from it, so the ads
        // leave the game's random sequence as it was.
        engine::Random seeds = services.random;
        services.ads = std::make_unique<engine::SimulatedAdNetwork>(
            *services.clock, config.settings.ads,
            static_cast<std::uint64_t>(seeds.Range(0, 0x7fffffff)));
    }
    scene.CreateObject("Dispatcher").AddComponent<Dispatcher>();
    BuildAdOverlay(scene, art, config.unattended);
    engine::GameObject& obj = scene.CreateObject("AdMgr");
    obj.AddComponent<BannerAdMgr>();
    obj.AddComponent<InterAdMgr>();
    obj.AddComponent<RewardAdMgr>();
    return obj.AddComponent<AdMgr>();
}

}  // namespace delve
