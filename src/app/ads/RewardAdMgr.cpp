/*
 * Keeps one rewarded ad loaded, shows it on request and pays the caller's reward once the network
 * reports it earned. RequestRewardAd creates the ad and ties its events to the handlers below. A
 * failed load leads to a new request after RetrySeconds and a closed ad to one without that wait,
 * so the cycle runs on after the first request. Work that changes members goes from the handlers
 * through toMain_, which Init must set first. The timer that Update advances decides when an ad
 * counts as ready.
 */
#include "app/ads/RewardAdMgr.hpp"

#include <sstream>

#include "app/ads/AdMgr.hpp"
#include "app/ads/AdUnits.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/time/Time.hpp"

namespace delve {

void RewardAdMgr::Init() {
    toMain_ = ToMainThread(*this);
}

std::string RewardAdMgr::AD_UNIT_ID() const {
    const AdMgr* ads = AdMgr::Inst();
    return std::string(kRewardedUnits.pick(ads != nullptr && ads->isTestMode));
}

bool RewardAdMgr::IsReady() const {
    return TimerIsReady() && rewardedAd != nullptr && rewardedAd->IsLoaded();
}

void RewardAdMgr::Update() {
    // Real time: the game speed does not shorten the wait.
    if (timer < interval) timer += time().unscaledDeltaTime;
}

void RewardAdMgr::ShowAd(std::function<void()> cb) {
    // The wait counts from the moment of showing, not from the close: the timer drops from about
    // 120 to 0 and needs 120 more real seconds.
    timer = 0.0f;
    callback = std::move(cb);
    if (rewardedAd) rewardedAd->Show();
}

void RewardAdMgr::RequestRewardAd() {
    AdLog(*this, "[RewardAdMgr] RequestRewardAd " + AD_UNIT_ID());
    if (TimerIsReady() && rewardedAd && rewardedAd->IsLoaded()) return;
    engine::IAdNetwork* network = AdNetworkOf(*this);
    if (network == nullptr) return;
    rewardedAd = network->CreateRewardedAd(AD_UNIT_ID());
    // The handlers are attached before LoadAd, so an answer given during that call is not missed.
    rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->OnAdFailedToLoad = [this](const std::string& m) {
        HandleRewardedAdFailedToLoad(m);
    };
    rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
    rewardedAd->OnAdFailedToShow = [this](const std::string& m) {
        HandleRewardedAdFailedToShow(m);
    };
    rewardedAd->OnUserEarnedReward = [this](const engine::Reward& r) { HandleUserEarnedReward(r); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->LoadAd({});
}

void RewardAdMgr::HandleRewardedAdLoaded() {
    AdLog(*this, "[RewardAdMgr] HandleRewardedAdLoaded event received");
}

void RewardAdMgr::HandleRewardedAdFailedToLoad(const std::string& /*message*/) {
    AdLog(*this, "[RewardAdMgr] HandleRewardedAdFailedToLoad event received");
    toMain_([this] {
        engine::DelayedCall(
            *this, RetrySeconds, [this] { RequestRewardAd(); },
            /*realTime=*/true);
    });
}

void RewardAdMgr::HandleRewardedAdOpening() {
    AdLog(*this, "[RewardAdMgr] HandleRewardedAdOpening event received");
}

void RewardAdMgr::HandleRewardedAdFailedToShow(const std::string& message) {
    AdLog(*this,
          "[RewardAdMgr] HandleRewardedAdFailedToShow event received with message: " + message);
}

void RewardAdMgr::HandleRewardedAdClosed() {
    AdLog(*this, "[RewardAdMgr] HandleRewardedAdClosed event received");
    // RequestRewardAd replaces rewardedAd and so destroys the ad that raised this event, hence the
    // hand-over to toMain_.
    toMain_([this] { RequestRewardAd(); });
}

void RewardAdMgr::HandleUserEarnedReward(const engine::Reward& reward) {
    std::ostringstream line;
    line << "[RewardAdMgr] HandleRewardedAdRewarded event received for " << reward.Amount << ' '
         << reward.Type;
    AdLog(*this, line.str());
    toMain_([this] { earned(); });
}

void RewardAdMgr::earned() {
    if (!callback) return;
    // Emptying callback before the call means a second reward event pays nothing, and a new
    // callback stored during run() is kept.
    const std::function<void()> run = std::exchange(callback, nullptr);
    run();
}

}  // namespace delve
