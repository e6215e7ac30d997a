/*
 * Simulates banner, interstitial and rewarded ads by drawing outcomes from a seeded source and
 * scheduling the callbacks as timed events. The ads share one Core, which holds the clock,
 * settings, random source, presenter and event thread. A load or show decides its outcome at once
 * and queues the answer under the ad's id; onFrame then tells the event thread how far time has
 * come. The presenter puts ads on the screen and reports closes and taps, which are queued as
 * events in turn. Destroying an ad cancels what is queued under its id.
 */
#include "engine/platform/SimulatedAdNetwork.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/platform/EventThread.hpp"
#include "engine/platform/Random.hpp"

namespace engine {

// The ads keep a reference to this state, and their queued events use it as well, which is why it
// has to outlive them.
struct SimulatedAdNetwork::Core {
    Core(const IWallClock& c, AdNetworkSettings s, std::uint64_t seed)
        : clock(c), settings(s), random(seed) {}

    [[nodiscard]] WallTime now() const { return clock.nowUtc(); }
    // A negative delay counts as zero. The seconds pass through a double duration because the
    // clock's own ticks may be whole numbers: 1.5 becomes one and a half seconds, not one.
    [[nodiscard]] WallTime after(float seconds) const {
        return now() + std::chrono::duration_cast<WallTime::duration>(
                           std::chrono::duration<double>(std::max(0.0f, seconds)));
    }
    // True with probability `rate`; 0 and 1 never draw, so a sure outcome costs nothing.
    bool chance(float rate) {
        if (rate >= 1.0f) return true;
        if (rate <= 0.0f) return false;
        // value() can return exactly 1, but a rate below 1 still fails on it because the
        // comparison is strict.
        return random.value() < rate;
    }
    std::uint64_t newId() { return nextId++; }

    const IWallClock& clock;
    AdNetworkSettings settings;
    Random random;
    RequestConfiguration configuration;
    IAdPresenter* presenter = nullptr;
    std::uint64_t nextId = 1;
    // Last: its thread stops before the rest goes.
    EventThread events;
};

namespace {

using Core = SimulatedAdNetwork::Core;

constexpr const char* kNoFill = "No fill.";
constexpr const char* kNotReady = "The ad is not ready to be shown.";
constexpr const char* kShowFailed = "The ad could not be shown.";
constexpr const char* kRequested = "The ad was already requested.";

// The life of one full-screen ad, shared by both formats: loaded once, shown once, on
// the screen until the viewer closes it after its countdown.
class FullScreenLife {
  public:
    FullScreenLife(Core& core, AdFormat format) : core_(core), id_(core.newId()), format_(format) {}
    ~FullScreenLife() {
        // Queued events capture this ad or the object around it, so they are cancelled before its
        // members go.
        core_.events.Cancel(id_);
        // An ad destroyed while it is being watched takes its picture off the screen, since nobody
        // else would ask the presenter to.
        if (onScreen_ && core_.presenter != nullptr) core_.presenter->DismissFullScreen();
    }
    FullScreenLife(const FullScreenLife&) = delete;
    FullScreenLife& operator=(const FullScreenLife&) = delete;

    // Answers the load with `loaded` or `failed` after the network's latency.
    template <class Loaded, class Failed>
    void load(Loaded loaded, Failed failed) {
        // The flag is never reset, even after a load without fill, so another attempt needs a new
        // ad object. The repeated request is answered through the event queue like other results,
        // not from inside the call.
        if (requested_) {
            core_.events.Schedule(core_.now(), id_, [failed] { failed(kRequested); });
            return;
        }
        requested_ = true;
        // The draw happens here and not in the event, so the order of draws follows the order of
        // calls and does not depend on when events are delivered.
        const bool fill = core_.chance(core_.settings.fillRate);
        core_.events.Schedule(core_.after(core_.settings.loadSeconds), id_,
                              [this, fill, loaded, failed] {
                                  if (!fill) {
                                      failed(kNoFill);
                                      return;
                                  }
                                  // Set before the callback, so a listener that checks IsLoaded
                                  // from it already sees true.
                                  loaded_ = true;
                                  loaded();
                              });
    }

    [[nodiscard]] bool isLoaded() const { return loaded_; }

    // Puts the ad on the screen; `showFailed` runs instead when it cannot be, and the ad
    // stays loaded for another try. `earned` runs when the countdown ends if the view
    // earns the reward, `closed` once the viewer has closed it.
    template <class ShowFailed, class Opening, class Earned, class Closed>
    void show(ShowFailed showFailed, Opening opening, Earned earned, Closed closed) {
        if (!loaded_) {
            core_.events.Schedule(core_.now(), id_, [showFailed] { showFailed(kNotReady); });
            return;
        }
        // This comes before loaded_ is cleared, which is what leaves the ad ready for another try.
        // Each try draws again.
        if (core_.chance(core_.settings.showFailRate)) {
            core_.events.Schedule(core_.now(), id_, [showFailed] { showFailed(kShowFailed); });
            return;
        }
        // From here the ad is used up: a second show is answered with kNotReady.
        loaded_ = false;
        closableAt_ = core_.after(core_.settings.countdownSeconds);
        // Kept in a member because the close may come much later, through closedByViewer, when the
        // arguments of show are gone.
        closed_ = closed;
        core_.events.Schedule(core_.now(), id_, opening);
        // Only the rewarded format draws here, so showing an interstitial does not use up a random
        // number for a reward. The reward is queued for the end of the countdown, whether or not
        // the viewer has closed the ad by then.
        if (format_ == AdFormat::rewarded && core_.chance(core_.settings.rewardRate))
            core_.events.Schedule(closableAt_, id_, earned);
        if (core_.presenter == nullptr) {
            // Nobody to watch it: it runs its course and closes.
            core_.events.Schedule(closableAt_, id_, closed_);
            return;
        }
        // Set before presenting, so a presenter that reports the close from inside the call is not
        // ignored.
        onScreen_ = true;
        // The presenter may keep the close callback longer than the ad lives. The weak pointer
        // expires with the ad, and the callback then does nothing instead of reaching through a
        // dangling this.
        std::weak_ptr<const bool> alive = alive_;
        core_.presenter->PresentFullScreen({format_, closableAt_, [this, alive] {
                                                if (!alive.expired()) closedByViewer();
                                            }});
    }

  private:
    // Takes the first close and ignores repeats. With a countdown of 5 seconds, a close at second
    // 3 is reported at second 5, and one at second 8 at second 8.
    void closedByViewer() {
        if (!onScreen_) return;
        onScreen_ = false;
        // Never before the countdown's own events, so a reward comes before the close.
        core_.events.Schedule(std::max(core_.now(), closableAt_), id_, closed_);
    }

    Core& core_;
    std::uint64_t id_;
    AdFormat format_;
    bool requested_ = false;
    // Written on the event thread, read on the main thread.
    std::atomic<bool> loaded_{false};
    bool onScreen_ = false;
    WallTime closableAt_{};
    std::function<void()> closed_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// An interstitial reports only a failed load and the close through callbacks. A successful load
// shows in IsLoaded alone, and a show that fails passes silently, leaving the close callback
// uncalled.
class SimInterstitial final : public IInterstitialAd {
  public:
    explicit SimInterstitial(Core& core) : life_(core, AdFormat::interstitial) {}

    void LoadAd(const AdRequest& /*request*/) override {
        life_.load([] {},
                   [this](const std::string& m) {
                       if (OnAdFailedToLoad) OnAdFailedToLoad(m);
                   });
    }
    [[nodiscard]] bool IsLoaded() const override { return life_.isLoaded(); }
    void Show() override {
        life_.show([](const std::string&) {}, [] {}, [] {},
                   [this] {
                       if (OnAdClosed) OnAdClosed();
                   });
    }

  private:
    FullScreenLife life_;
};

// Forwards each step of the shared life to its callback. The callbacks are looked up when the
// event runs, not when it is queued, so one assigned after LoadAd still counts.
class SimRewarded final : public IRewardedAd {
  public:
    explicit SimRewarded(Core& core) : life_(core, AdFormat::rewarded) {}

    void LoadAd(const AdRequest& /*request*/) override {
        life_.load(
            [this] {
                if (OnAdLoaded) OnAdLoaded();
            },
            [this](const std::string& m) {
                if (OnAdFailedToLoad) OnAdFailedToLoad(m);
            });
    }
    [[nodiscard]] bool IsLoaded() const override { return life_.isLoaded(); }
    void Show() override {
        life_.show(
            [this](const std::string& m) {
                if (OnAdFailedToShow) OnAdFailedToShow(m);
            },
            [this] {
                if (OnAdOpening) OnAdOpening();
            },
            [this] {
                if (OnUserEarnedReward) OnUserEarnedReward(Reward{1.0, "reward"});
            },
            [this] {
                if (OnAdClosed) OnAdClosed();
            });
    }

  private:
    FullScreenLife life_;
};

// Unlike a full-screen ad, a banner can be loaded repeatedly, with a new draw each time. Once a
// load has succeeded, loaded_ stays true, so a later load without fill does not stop it from being
// shown.
class SimBanner final : public IBannerView {
  public:
    SimBanner(Core& core, AdSize size, AdPosition position)
        : core_(core), id_(core.newId()), size_(size), position_(position) {}
    ~SimBanner() override {
        core_.events.Cancel(id_);
        Hide();
    }
    SimBanner(const SimBanner&) = delete;
    SimBanner& operator=(const SimBanner&) = delete;

    void LoadAd(const AdRequest& /*request*/) override {
        const bool fill = core_.chance(core_.settings.fillRate);
        core_.events.Schedule(core_.after(core_.settings.loadSeconds), id_, [this, fill] {
            if (!fill) {
                if (OnAdFailedToLoad) OnAdFailedToLoad(kNoFill);
                return;
            }
            loaded_ = true;
            if (OnAdLoaded) OnAdLoaded();
        });
    }
    void Show() override {
        // A call that comes too early is not remembered: the owner has to call Show again once the
        // banner has loaded or a presenter is set.
        if (!loaded_ || visible_ || core_.presenter == nullptr) return;
        visible_ = true;
        std::weak_ptr<const bool> alive = alive_;
        core_.presenter->PresentBanner(size_, position_, [this, alive] {
            if (!alive.expired()) tapped();
        });
    }
    void Hide() override {
        // Without this check, a banner that was never shown would, on destruction, dismiss one
        // that another object had put up.
        if (!visible_) return;
        visible_ = false;
        if (core_.presenter != nullptr) core_.presenter->DismissBanner();
    }

  private:
    // The viewer opened the banner's page and came back.
    void tapped() {
        // Both events are queued for the same moment, opening first, so the tap's callbacks take
        // the same route as the load results.
        core_.events.Schedule(core_.now(), id_, [this] {
            if (OnAdOpening) OnAdOpening();
        });
        core_.events.Schedule(core_.now(), id_, [this] {
            if (OnAdClosed) OnAdClosed();
        });
    }

    Core& core_;
    std::uint64_t id_;
    AdSize size_;
    AdPosition position_;
    std::atomic<bool> loaded_{false};
    bool visible_ = false;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(const IWallClock& clock, AdNetworkSettings settings,
                                       std::uint64_t seed)
    : core_(std::make_unique<Core>(clock, settings, seed)) {}

// Defined here because destroying the unique_ptr needs the complete Core, which the header only
// declares.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Initialize(std::function<void()> onInitialized) {
    // Ad ids start at 1, so id 0 keeps this event apart from the ads, and no ad's destructor can
    // cancel it.
    if (onInitialized) core_->events.Schedule(core_->now(), 0, std::move(onInitialized));
}

void SimulatedAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
    core_->configuration = configuration;
}

// The unit id plays no part: ads draw from the same settings whatever unit they are requested for.
std::unique_ptr<IBannerView> SimulatedAdNetwork::CreateBannerView(const std::string& /*unitId*/,
                                                                  AdSize size,
                                                                  AdPosition position) {
    return std::make_unique<SimBanner>(*core_, size, position);
}

std::unique_ptr<IInterstitialAd> SimulatedAdNetwork::CreateInterstitial(
    const std::string& /*unitId*/) {
    return std::make_unique<SimInterstitial>(*core_);
}

std::unique_ptr<IRewardedAd> SimulatedAdNetwork::CreateRewardedAd(const std::string& /*unitId*/) {
    return std::make_unique<SimRewarded>(*core_);
}

// The pointer is not owned. With null, full-screen ads still run their countdown and close unseen,
// while banners are not shown.
void SimulatedAdNetwork::SetPresenter(IAdPresenter* presenter) {
    core_->presenter = presenter;
}

void SimulatedAdNetwork::onFrame(WallTime now) {
    core_->events.DeliverUntil(now);
}

const AdNetworkSettings& SimulatedAdNetwork::settings() const {
    return core_->settings;
}

std::thread::id SimulatedAdNetwork::eventThread() const {
    return core_->events.id();
}

}  // namespace engine
