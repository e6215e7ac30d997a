#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AdNetwork.hpp"

namespace delve::testing {

// Runs `fn` on a thread of its own and waits for it, as an ad network calls back.
inline void OnNetworkThread(const std::function<void()>& fn) {
    std::thread t(fn);
    t.join();
}

// An ad network the test drives by hand: it records what the game asks of it, and the
// test decides when an ad loads, fails or closes, each event from a thread of its own.
class FakeAdNetwork final : public engine::IAdNetwork {
  public:
    struct Rewarded;
    struct Interstitial;

    void Initialize(std::function<void()> done) override { done(); }
    void SetRequestConfiguration(const engine::RequestConfiguration& c) override {
        testDevices = c.testDeviceIds;
    }
    std::unique_ptr<engine::IBannerView> CreateBannerView(const std::string& unit, engine::AdSize,
                                                          engine::AdPosition) override;
    std::unique_ptr<engine::IInterstitialAd> CreateInterstitial(const std::string& unit) override;
    std::unique_ptr<engine::IRewardedAd> CreateRewardedAd(const std::string& unit) override;

    struct Banner final : engine::IBannerView {
        explicit Banner(FakeAdNetwork& n) : net(n) {}
        ~Banner() override { std::erase(net.banners, this); }
        void LoadAd(const engine::AdRequest&) override { ++loads; }
        void Show() override { ++shows; }
        void Hide() override {}
        void load() {
            OnNetworkThread([this] { OnAdLoaded(); });
        }
        void failToLoad() {
            OnNetworkThread([this] { OnAdFailedToLoad("No fill."); });
        }
        FakeAdNetwork& net;
        int loads = 0;
        int shows = 0;
    };
    struct Interstitial final : engine::IInterstitialAd {
        explicit Interstitial(FakeAdNetwork& n) : net(n) {}
        ~Interstitial() override { std::erase(net.interstitials, this); }
        void LoadAd(const engine::AdRequest&) override { ++loads; }
        [[nodiscard]] bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        // The network's side of the ad's life.
        // Interstitials have no loaded event: the game asks IsLoaded.
        void load() {
            OnNetworkThread([this] { loaded = true; });
        }
        void failToLoad() {
            OnNetworkThread([this] { OnAdFailedToLoad("No fill."); });
        }
        void close() {
            OnNetworkThread([this] { OnAdClosed(); });
        }
        FakeAdNetwork& net;
        bool loaded = false;
        int loads = 0;
        int shows = 0;
    };
    struct Rewarded final : engine::IRewardedAd {
        explicit Rewarded(FakeAdNetwork& n) : net(n) {}
        ~Rewarded() override { std::erase(net.rewarded, this); }
        void LoadAd(const engine::AdRequest&) override { ++loads; }
        [[nodiscard]] bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        void load() {
            OnNetworkThread([this] {
                loaded = true;
                OnAdLoaded();
            });
        }
        void failToLoad() {
            OnNetworkThread([this] { OnAdFailedToLoad("No fill."); });
        }
        void earn() {
            OnNetworkThread([this] { OnUserEarnedReward(engine::Reward{10.0, "coins"}); });
        }
        void close() {
            OnNetworkThread([this] { OnAdClosed(); });
        }
        FakeAdNetwork& net;
        bool loaded = false;
        int loads = 0;
        int shows = 0;
    };

    // The live ads, oldest first; the game's current one is last.
    std::vector<Interstitial*> interstitials;
    std::vector<Rewarded*> rewarded;
    std::vector<Banner*> banners;
    std::vector<std::string> testDevices;
    // Ads created so far, live or not.
    int interstitialsMade = 0;
    int rewardedMade = 0;
};

inline std::unique_ptr<engine::IBannerView> FakeAdNetwork::CreateBannerView(const std::string&,
                                                                            engine::AdSize,
                                                                            engine::AdPosition) {
    auto ad = std::make_unique<Banner>(*this);
    banners.push_back(ad.get());
    return ad;
}

inline std::unique_ptr<engine::IInterstitialAd> FakeAdNetwork::CreateInterstitial(
    const std::string&) {
    auto ad = std::make_unique<Interstitial>(*this);
    interstitials.push_back(ad.get());
    ++interstitialsMade;
    return ad;
}

inline std::unique_ptr<engine::IRewardedAd> FakeAdNetwork::CreateRewardedAd(const std::string&) {
    auto ad = std::make_unique<Rewarded>(*this);
    rewarded.push_back(ad.get());
    ++rewardedMade;
    return ad;
}

}  // namespace delve::testing
