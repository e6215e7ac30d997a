/*
 * Starts the ad network and routes the game's ad requests to the banner, interstitial and rewarded
 * managers. Start prepares the network first and then has each manager load its ad, so that one
 * can be ready when the game asks. Later calls look the managers up through their singletons and
 * do nothing, or report failure, when one is absent.
 */
#include "app/ads/AdMgr.hpp"

#include "app/ads/BannerAdMgr.hpp"
#include "app/ads/InterAdMgr.hpp"
#include "app/ads/RewardAdMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "items/ItemMessages.hpp"

namespace delve {

engine::IAdNetwork* AdNetworkOf(const engine::Component& component) {
    return component.engine().services().ads.get();
}

// The flag is static, so the helper works even where no AdMgr exists. The lines in Start go
// straight to the log and ignore it.
void AdLog(const engine::Component& component, const std::string& line) {
    if (AdMgr::showLog) component.engine().log().Info(line);
}

void AdMgr::Start() {
    engine::Log& log = engine().log();
    log.Info("[AdMgr] Start");
    if (isTestMode) log.Error("[AdMgr] Test Mode.");
    engine::IAdNetwork* network = AdNetworkOf(*this);
    // Leaving here skips the three requests below, so the managers hold no ad and ShowRewardAd
    // falls through to its message.
    if (network == nullptr) {
        log.Error("[AdMgr] no ad network: no ad will be ready");
        return;
    }
    network->Initialize([] {});
    log.Info("[AdMgr] Initialize Done.");
    network->SetRequestConfiguration({testDevices});
    log.Info("[AdMgr] SetTestDevices.");
    engine::StartRoutine(*this, CheckAdAuthorization());

    if (BannerAdMgr* banner = BannerAdMgr::Inst()) banner->RequestBanner();
    log.Info("[AdMgr] RequestBanner");
    if (InterAdMgr* inter = InterAdMgr::Inst()) inter->RequestInterstitial();
    log.Info("[AdMgr] RequestInterstitial");
    if (RewardAdMgr* reward = RewardAdMgr::Inst()) reward->RequestRewardAd();
    log.Info("[AdMgr] RequestRewardAd");
}

engine::Routine AdMgr::CheckAdAuthorization() {
    co_await engine::NextFrame();
}

// The rewarded ad is tried first, and the callback is moved into just the one manager that takes
// it. Five seconds after the start, with no rewarded ad loaded, the interstitial's timer stands at
// about 115 of 120, so the message appears and the result is false.
bool AdMgr::ShowRewardAd(std::function<void()> callback) {
    RewardAdMgr* reward = RewardAdMgr::Inst();
    if (reward != nullptr && reward->IsReady()) {
        reward->ShowAd(std::move(callback));
        return true;
    }
    AdLog(*this, "[AdMgr] Reward ad is not ready");
    InterAdMgr* inter = InterAdMgr::Inst();
    if (inter != nullptr && inter->IsReady()) {
        // True even when the interstitial only counts the request and never pays.
        inter->ShowAd(std::move(callback));
        return true;
    }
    AdLog(*this, "[AdMgr] Interstitial is not ready");
    ShowMessage("ALART_AdNotReady");
    return false;
}

void AdMgr::ShowInterAd(std::function<void()> callback) {
    InterAdMgr* inter = InterAdMgr::Inst();
    // A request made while the interstitial is not ready never reaches its ShowAd, so it does not
    // advance that manager's counter and its callback is dropped.
    if (inter != nullptr && inter->IsReady()) inter->ShowAd(std::move(callback));
}

void AdMgr::ShowBanner() {
    if (BannerAdMgr* banner = BannerAdMgr::Inst()) banner->ShowAd();
}

void AdMgr::HideBanner() {
    if (BannerAdMgr* banner = BannerAdMgr::Inst()) banner->HideAd();
}

}  // namespace delve
