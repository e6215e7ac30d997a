#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ads/Dispatcher.hpp"
#include "core/SingletonComponent.hpp"
#include "engine/platform/AdNetwork.hpp"

namespace delve {

// Rewarded ads: at most one every two minutes of real time; the reward is paid when the
// viewer earns it.
class RewardAdMgr : public SingletonComponent<RewardAdMgr> {
  public:
    // The current rewarded ad.
    std::unique_ptr<engine::IRewardedAd> rewardedAd;
    // The reward to pay when the viewer earns it.
    std::function<void()> callback;
    // Least real seconds between two rewarded ads.
    float interval = 120.0f;
    // Real seconds since the last rewarded ad; the first may come 10 seconds after start.
    float timer = 110.0f;
    // Real seconds before a failed load is tried again.
    static constexpr float RetrySeconds = 30.0f;

    [[nodiscard]] std::string AD_UNIT_ID() const;
    [[nodiscard]] bool TimerIsReady() const { return timer >= interval; }
    // The timer is ready and a rewarded ad has loaded.
    [[nodiscard]] bool IsReady() const;
    // Shows the ad and keeps `cb` for the reward.
    void ShowAd(std::function<void()> cb);
    // Loads a new rewarded ad, unless a loaded one may be shown now.
    void RequestRewardAd();

    // Network events; they may arrive on the network's thread.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::Reward& reward);

  protected:
    void Init() override;
    void Update() override;

  private:
    void earned();

    ToMainThread toMain_;
};

}  // namespace delve
