#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonComponent.hpp"
#include "engine/time/Routine.hpp"
#include "hero/AdFront.hpp"

namespace engine {
class IAdNetwork;
}

namespace delve {

// The advertising front: starts the network, requests the three kinds of ad, and shows a
// rewarded ad, or an interstitial in its place, for the reward items.
class AdMgr : public SingletonComponent<AdMgr>, public IAdFront {
  public:
    // When true, the ad managers write their developer log lines.
    static inline bool showLog = true;
    // Devices that always receive test ads.
    std::vector<std::string> testDevices{"3f6a1c2e9b7d4e58", "8c2d7e1f0a9b3c46", "b71e4d9c2a6f8053",
                                         "e05a9f3b8d1c7264"};
    // Use the test units instead of the production ones.
    bool isTestMode = false;

    // Shows a rewarded ad, else an interstitial in its place, arranging for `callback` to
    // run when the reward is earned or the interstitial closes; false (and the "not
    // ready" message) when neither is ready.
    bool ShowRewardAd(std::function<void()> callback) override;
    // Passes the request to the interstitial when it is ready; otherwise nothing.
    void ShowInterAd(std::function<void()> callback);
    void ShowBanner();
    void HideBanner();
    // Waits one frame and ends.
    static engine::Routine CheckAdAuthorization();

  protected:
    void Start() override;
};

// The ad network of the running engine, or nullptr.
engine::IAdNetwork* AdNetworkOf(const engine::Component& component);
// Writes `line` to the developer log while AdMgr::showLog is on; safe from any thread.
void AdLog(const engine::Component& component, const std::string& line);

}  // namespace delve
