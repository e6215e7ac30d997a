#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ads/Dispatcher.hpp"
#include "core/SingletonComponent.hpp"
#include "engine/platform/AdNetwork.hpp"

namespace delve {

// Interstitials: at most one every two minutes of real time, and only every third
// request after the last one is shown.
class InterAdMgr : public SingletonComponent<InterAdMgr> {
  public:
    // The current interstitial.
    std::unique_ptr<engine::IInterstitialAd> interstitialAd;
    // What to run when the shown interstitial closes.
    std::function<void()> callback;
    // Least real seconds between two interstitials.
    float maxTime = 120.0f;
    // Real seconds since the last interstitial; the first may come 10 seconds after start.
    float timer = 110.0f;
    // Requests only counted before one is shown.
    int maxCount = 2;
    // Requests counted since the last interstitial.
    int counter = 0;
    // Real seconds before a failed load is tried again.
    static constexpr float RetrySeconds = 30.0f;

    [[nodiscard]] std::string AD_UNIT_ID() const;
    [[nodiscard]] bool TimerIsReady() const { return timer >= maxTime; }
    [[nodiscard]] bool CounterIsReady() const { return counter >= maxCount; }
    // The timer is ready and an interstitial has loaded; the counter is not asked.
    [[nodiscard]] bool IsReady() const;
    // Counts the request, or on every (maxCount + 1)th shows the interstitial and keeps
    // `callback` for its close.
    void ShowAd(std::function<void()> cb);
    // Creates a new interstitial and loads it.
    void RequestInterstitial();

    // Network events; they may arrive on the network's thread.
    void HandleInterstitialClosed();
    void HandleInterstitialFailedToLoad(const std::string& message);

  protected:
    void Init() override;
    void Update() override;

  private:
    void closed();
    void failedToLoad();

    ToMainThread toMain_;
};

}  // namespace delve
