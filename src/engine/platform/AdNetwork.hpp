#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.hpp"

namespace engine {

// What an ad load asks for; the game sends an empty one.
struct AdRequest {};

// Where a banner sits on the screen.
enum class AdPosition { bottom, top };

// A banner's size in device-independent points.
struct AdSize {
    int width = 320;
    int height = 50;
    // The standard banner.
    static AdSize Banner() { return {}; }
};

// Devices that always receive test ads.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// What a rewarded view earned.
struct Reward {
    double Amount = 0.0;
    std::string Type;
};

// The kinds of full-screen ad.
enum class AdFormat { interstitial, rewarded };

// Every event of the ad objects below may arrive on the network's own thread: a handler
// must not touch game state there, only hand the work to the main thread.

// A banner view; it shows once loaded and asked to.
class IBannerView {
  public:
    virtual ~IBannerView() = default;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    // Loads the banner; exactly one of OnAdLoaded or OnAdFailedToLoad follows.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A full-screen ad: loaded once, shown once, freed by destroying it.
class IInterstitialAd {
  public:
    virtual ~IInterstitialAd() = default;

    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    // Puts the ad over the game.
    virtual void Show() = 0;
};

// A full-screen ad that pays the viewer: loaded once, shown once.
class IRewardedAd {
  public:
    virtual ~IRewardedAd() = default;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& message)> OnAdFailedToShow;
    // Comes before OnAdClosed, or not at all.
    std::function<void(const Reward& reward)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

    virtual void LoadAd(const AdRequest& request) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// Where a network that does not draw for itself puts its ads: a full-screen ad over the
// game and a banner in the screen's banner strip. Called on the main thread only.
class IAdPresenter {
  public:
    virtual ~IAdPresenter() = default;

    struct FullScreen {
        AdFormat format = AdFormat::interstitial;
        // Until then the viewer cannot close it.
        WallTime closableAt;
        // The viewer closed it; call once, on the main thread.
        std::function<void()> close;
    };
    virtual void PresentFullScreen(FullScreen ad) = 0;
    // Takes a full-screen ad away without the viewer (its ad object went).
    virtual void DismissFullScreen() = 0;
    // `tap` runs when the viewer taps the banner.
    virtual void PresentBanner(AdSize size, AdPosition position, std::function<void()> tap) = 0;
    virtual void DismissBanner() = 0;
};

// The ad network as the game uses it.
class IAdNetwork {
  public:
    virtual ~IAdNetwork() = default;

    // Starts the network; ads can be requested afterwards.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                          AdPosition position) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;

    // Where to draw; a network that draws its ads itself ignores it. nullptr: nowhere.
    virtual void SetPresenter(IAdPresenter* /*presenter*/) {}
    // Told before each frame what time it is, on the main thread.
    virtual void onFrame(WallTime /*now*/) {}
};

}  // namespace engine
