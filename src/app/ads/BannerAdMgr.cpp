/*
 * Loads one banner through the ad network and shows it once it has arrived. RequestBanner creates
 * the view, attaches the handlers and starts the load; the loaded event then passes through the
 * dispatcher to ShowAd on the main thread. ShowAd and HideAd do nothing until a view exists.
 */
#include "app/ads/BannerAdMgr.hpp"

#include "app/ads/AdMgr.hpp"
#include "app/ads/AdUnits.hpp"

namespace delve {

void BannerAdMgr::Init() {
    // This picks up the dispatcher's queue, so the dispatcher must be awake first. Without it, the
    // work given to toMain_ is dropped and a loaded banner is not shown from the event.
    toMain_ = ToMainThread(*this);
}

std::string BannerAdMgr::AD_UNIT_ID() const {
    const AdMgr* ads = AdMgr::Inst();
    return std::string(kBannerUnits.pick(ads != nullptr && ads->isTestMode));
}

void BannerAdMgr::RequestBanner() {
    AdLog(*this, "[BannerAdMgr] RequestBanner " + AD_UNIT_ID());
    engine::IAdNetwork* network = AdNetworkOf(*this);
    if (network == nullptr) return;
    bannerView = network->CreateBannerView(AD_UNIT_ID(), engine::AdSize::Banner(),
                                           engine::AdPosition::bottom);
    // The handlers are attached before LoadAd, so an event raised during the load is not missed.
    bannerView->OnAdLoaded = [this] { HandleOnAdLoaded(); };
    bannerView->OnAdFailedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    bannerView->OnAdOpening = [this] { HandleOnAdOpened(); };
    bannerView->OnAdClosed = [this] { HandleOnAdClosed(); };
    bannerView->LoadAd({});
}

void BannerAdMgr::ShowAd() {
    if (bannerView) bannerView->Show();
}

void BannerAdMgr::HideAd() {
    if (bannerView) bannerView->Hide();
}

void BannerAdMgr::HandleOnAdLoaded() {
    AdLog(*this, "[BannerAdMgr] HandleAdLoaded event received");
    // The banner is drawn on the screen, so it is shown from the main thread.
    toMain_([this] { ShowAd(); });
}

void BannerAdMgr::HandleOnAdFailedToLoad(const std::string& message) {
    AdLog(*this, "[BannerAdMgr] HandleFailedToReceiveAd event received with message: " + message);
}

void BannerAdMgr::HandleOnAdOpened() {
    AdLog(*this, "[BannerAdMgr] HandleAdOpened event received");
}

void BannerAdMgr::HandleOnAdClosed() {
    AdLog(*this, "[BannerAdMgr] HandleAdClosed event received");
}

}  // namespace delve
