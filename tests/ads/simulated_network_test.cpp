#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Clock.hpp"
#include "engine/platform/SimulatedAdNetwork.hpp"

namespace engine {
namespace {

using std::chrono::milliseconds;

// What a network told, in order, and on which thread.
struct Journal {
    // Called on the network's thread. Both lists grow under one lock, so threads[i] is the thread
    // that delivered events[i]. Tests read them without the lock, relying on onFrame to finish its
    // deliveries before it returns.
    void note(const std::string& event) {
        const std::lock_guard lock(mutex);
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

// The callbacks hold the journal by reference, so it must outlive the ad.
void Listen(IRewardedAd& ad, Journal& j) {
    ad.OnAdLoaded = [&j] { j.note("loaded"); };
    ad.OnAdFailedToLoad = [&j](const std::string&) { j.note("failedToLoad"); };
    ad.OnAdOpening = [&j] { j.note("opening"); };
    ad.OnAdFailedToShow = [&j](const std::string&) { j.note("failedToShow"); };
    ad.OnUserEarnedReward = [&j](const Reward&) { j.note("earned"); };
    ad.OnAdClosed = [&j] { j.note("closed"); };
}

// A viewer in front of the screen: it closes the ad when the test says so.
struct Viewer final : IAdPresenter {
    // Keeps the ad, with its close function, and never closes it unasked.
    void PresentFullScreen(FullScreen ad) override { shown = std::move(ad); }
    void DismissFullScreen() override { dismissed = true; }
    void PresentBanner(AdSize, AdPosition, std::function<void()> t) override { tap = t; }
    void DismissBanner() override { tap = nullptr; }
    std::optional<FullScreen> shown;
    bool dismissed = false;
    std::function<void()> tap;
};

class SimulatedNetwork : public ::testing::Test {
  protected:
    void make(AdNetworkSettings s, std::uint64_t seed = 7) {
        net = std::make_unique<SimulatedAdNetwork>(clock, s, seed);
    }
    // Moves the clock on and lets the network deliver, as a frame does.
    void after(milliseconds ms) {
        // The clock moves first so that onFrame sees the new time; a step of 0 ms just delivers
        // what is already due.
        clock.advance(ms);
        net->onFrame(clock.nowUtc());
    }

    // Declared before the network, which refers to it, so it is destroyed after it.
    ManualClock clock{WallTime{std::chrono::hours(1000)}};
    std::unique_ptr<SimulatedAdNetwork> net;
    Journal journal;
};

TEST_F(SimulatedNetwork, ALoadIsAnsweredAfterItsLatencyOnTheNetworksOwnThread) {
    make({});
    auto ad = net->CreateRewardedAd("unit");
    Listen(*ad, journal);
    ad->LoadAd({});
    // One millisecond short of the default two-second latency; the next step lands exactly on it.
    after(milliseconds(1999));
    EXPECT_TRUE(journal.events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    after(milliseconds(1));
    EXPECT_EQ(journal.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());
    ASSERT_EQ(journal.threads.size(), 1u);
    EXPECT_EQ(journal.threads[0], net->eventThread());
    EXPECT_NE(journal.threads[0], std::this_thread::get_id());
}

struct Outcome {
    const char* name;
    AdNetworkSettings settings;
    std::vector<std::string> events;
};

class SimulatedOutcomes : public SimulatedNetwork, public ::testing::WithParamInterface<Outcome> {};

// Load, show at once, and let the countdown run out with nobody watching.
TEST_P(SimulatedOutcomes, AnAdLivesTheWayTheSettingsSay) {
    make(GetParam().settings);
    auto ad = net->CreateRewardedAd("unit");
    Listen(*ad, journal);
    ad->LoadAd({});
    after(milliseconds(2000));
    // Called even where the load failed, which is why no_fill expects failedToShow after
    // failedToLoad.
    ad->Show();
    after(milliseconds(0));
    after(milliseconds(5000));
    EXPECT_EQ(journal.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SimulatedOutcomes,
    ::testing::Values(Outcome{"defaults", {}, {"loaded", "opening", "earned", "closed"}},
                      Outcome{"no_fill", {2, 0, 0, 1, 5}, {"failedToLoad", "failedToShow"}},
                      Outcome{"show_fails", {2, 1, 1, 1, 5}, {"loaded", "failedToShow"}},
                      Outcome{"nothing_earned", {2, 1, 0, 0, 5}, {"loaded", "opening", "closed"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SimulatedNetwork, AWatchedAdClosesOnlyWhenTheViewerClosesItAfterTheCountdown) {
    make({});
    // Declared before the ad so that it outlives it: destroying an ad on screen calls the viewer's
    // dismiss.
    Viewer viewer;
    net->SetPresenter(&viewer);
    auto ad = net->CreateRewardedAd("unit");
    Listen(*ad, journal);
    ad->LoadAd({});
    after(milliseconds(2000));
    ad->Show();
    ASSERT_TRUE(viewer.shown.has_value());
    EXPECT_EQ(viewer.shown->closableAt, clock.nowUtc() + std::chrono::seconds(5));
    // Far beyond the five-second countdown: the reward is earned without the viewer acting, but
    // the ad stays open.
    after(milliseconds(60000));
    EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opening", "earned"}));
    viewer.shown->close();
    // The repeated close must add no second closed event.
    viewer.shown->close();
    after(milliseconds(0));
    EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
    // Spent: it cannot be shown again.
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(SimulatedNetwork, ADestroyedAdTellsNothingMoreAndLeavesTheScreen) {
    make({});
    Viewer viewer;
    net->SetPresenter(&viewer);
    auto ad = net->CreateInterstitial("unit");
    bool closed = false;
    ad->OnAdClosed = [&closed] { closed = true; };
    ad->LoadAd({});
    after(milliseconds(2000));
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    // A copy that outlives the ad, as a screen might still hold it; calling it later must do
    // nothing.
    const auto close = viewer.shown->close;
    ad.reset();
    EXPECT_TRUE(viewer.dismissed);
    // Long enough for the countdown to have ended, had the ad lived.
    after(milliseconds(10000));
    close();
    after(milliseconds(0));
    EXPECT_FALSE(closed);
}

TEST_F(SimulatedNetwork, TheSameSeedDrawsTheSameOutcomes) {
    auto run = [this](std::uint64_t seed) {
        make({2, 0.5f, 0.3f, 0.5f, 5}, seed);
        // Declared before the ads so that they go first; they are also gone before the next run
        // replaces the network.
        Journal j;
        std::vector<std::unique_ptr<IRewardedAd>> ads;
        for (int i = 0; i < 40; ++i) {
            ads.push_back(net->CreateRewardedAd("unit"));
            Listen(*ads.back(), j);
            ads.back()->LoadAd({});
        }
        after(milliseconds(2000));
        for (auto& ad : ads)
            ad->Show();
        after(milliseconds(5000));
        return j.events;
    };
    const auto first = run(11);
    // The clock has moved on seven seconds since the first run, so equal events show that outcomes
    // depend on the seed and not on the time.
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

}  // namespace
}  // namespace engine
