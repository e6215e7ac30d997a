#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/AdNetworkSettings.hpp"

namespace engine {

// The built-in ad network: it behaves as a real one does, on its own thread, with load
// latency, missing fill, failed shows and views that earn nothing, all drawn from its own
// seeded source, and it draws its ads through the presenter the game gives it. Times come
// from `clock`, so a headless run with a simulated clock is the same on every machine.
// Ad objects must not outlive the network.
class SimulatedAdNetwork final : public IAdNetwork {
  public:
    SimulatedAdNetwork(const IWallClock& clock, AdNetworkSettings settings, std::uint64_t seed);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void Initialize(std::function<void()> onInitialized) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                  AdPosition position) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override;
    void SetPresenter(IAdPresenter* presenter) override;
    void onFrame(WallTime now) override;

    [[nodiscard]] const AdNetworkSettings& settings() const;
    // The thread the ad events arrive on.
    [[nodiscard]] std::thread::id eventThread() const;

    struct Core;

  private:
    std::unique_ptr<Core> core_;
};

}  // namespace engine
