#pragma once

#include <memory>
#include <string>

#include "app/ads/Dispatcher.hpp"
#include "core/SingletonComponent.hpp"
#include "engine/platform/AdNetwork.hpp"

namespace delve {

// The banner at the bottom of the screen: requested once, shown when it arrives, and not
// requested again when it fails.
class BannerAdMgr : public SingletonComponent<BannerAdMgr> {
  public:
    // The current banner.
    std::unique_ptr<engine::IBannerView> bannerView;

    [[nodiscard]] std::string AD_UNIT_ID() const;
    // Creates the banner at the bottom and loads it.
    void RequestBanner();
    void ShowAd();
    void HideAd();

    // Network events; they may arrive on the network's thread.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

  protected:
    void Init() override;

  private:
    ToMainThread toMain_;
};

}  // namespace delve
