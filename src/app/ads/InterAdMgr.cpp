/*
 * Keeps one interstitial loaded and limits how often it is shown, by a timer and a request
 * counter. Closing an ad loads the next one, and a failed load is retried after a delay. Network
 * events only log and queue their work, so the ad is replaced on the main thread.
 */
#include "app/ads/InterAdMgr.hpp"

#include "app/ads/AdMgr.hpp"
#include "app/ads/AdUnits.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/time/Time.hpp"

namespace delve {

void InterAdMgr::Init() {
    toMain_ = ToMainThread(*this);
}

std::string InterAdMgr::AD_UNIT_ID() const {
    const AdMgr* ads = AdMgr::Inst();
    return std::string(kInterstitialUnits.pick(ads != nullptr && ads->isTestMode));
}

bool InterAdMgr::IsReady() const {
    return TimerIsReady() && interstitialAd != nullptr && interstitialAd->IsLoaded();
}

void InterAdMgr::Update() {
    // Real time: the game speed does not shorten the wait.
    if (timer < maxTime) timer += time().unscaledDeltaTime;
}

void InterAdMgr::ShowAd(std::function<void()> cb) {
    // With maxCount 2, the first two calls raise the counter to 1 and 2, and the third shows the
    // ad. Counted calls leave the timer alone and drop their callback.
    if (counter < maxCount) {
        ++counter;
        return;
    }
    timer = 0.0f;
    counter = 0;
    // Stored before Show, so that the close event finds it.
    callback = std::move(cb);
    if (interstitialAd) interstitialAd->Show();
}

void InterAdMgr::RequestInterstitial() {
    AdLog(*this, "[InterAdMgr] RequestInterstitial " + AD_UNIT_ID());
    engine::IAdNetwork* network = AdNetworkOf(*this);
    if (network == nullptr) return;
    interstitialAd = network->CreateInterstitial(AD_UNIT_ID());
    interstitialAd->OnAdFailedToLoad = [this](const std::string& m) {
        HandleInterstitialFailedToLoad(m);
    };
    interstitialAd->OnAdClosed = [this] { HandleInterstitialClosed(); };
    interstitialAd->LoadAd({});
}

void InterAdMgr::HandleInterstitialClosed() {
    AdLog(*this, "[InterAdMgr] HandleInterstitialClosed event received");
    toMain_([this] { closed(); });
}

void InterAdMgr::HandleInterstitialFailedToLoad(const std::string& /*message*/) {
    AdLog(*this, "[InterAdMgr] HandleInterstitialFailedToLoad event received");
    toMain_([this] { failedToLoad(); });
}

void InterAdMgr::closed() {
    interstitialAd.reset();
    RequestInterstitial();
    if (callback) {
        // The member is emptied before the call, so a callback that requests another ad can store
        // a new one without it being lost.
        const std::function<void()> run = std::exchange(callback, nullptr);
        run();
    }
}

void InterAdMgr::failedToLoad() {
    // With no ad held, IsReady stays false until a retry has loaded one.
    interstitialAd.reset();
    engine::DelayedCall(
        *this, RetrySeconds, [this] { RequestInterstitial(); },
        /*realTime=*/true);
}

}  // namespace delve
