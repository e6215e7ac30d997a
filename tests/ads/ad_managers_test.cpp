/*
 * Checks the game's ad managers against the hand-driven fake network on the real main scene. A
 * test fires a network event, which runs on another thread, and then steps a frame so that the
 * queued effect reaches the main thread; many checks look both before and after that frame. Timers
 * are tested by running to just short of their length and then just past it. The last test
 * exercises the dispatcher queue alone, without a scene.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdScene.hpp"
#include "app/ads/AdMgr.hpp"
#include "app/ads/BannerAdMgr.hpp"
#include "app/ads/Dispatcher.hpp"
#include "app/ads/InterAdMgr.hpp"
#include "app/ads/RewardAdMgr.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "items/ItemMgr.hpp"

namespace delve::testing {
namespace {

constexpr int kFps = 30;
constexpr int kCoupon = 350;

class AdManagers : public AdScene {
  protected:
    // The base constructor has already installed the fake, so the requests made at start-up reach
    // it.
    void SetUp() override { StartMain(); }

    static AdMgr& ads() { return *AdMgr::Inst(); }
    // Looks the ad up afresh on each call, because the game destroys a spent ad and appends its
    // replacement. Don't keep the reference across a reload, and don't call it while no ad is
    // live.
    FakeAdNetwork::Rewarded& rewarded() { return *net().rewarded.back(); }
    FakeAdNetwork::Interstitial& interstitial() { return *net().interstitials.back(); }
    // The ad timers add up frame times, so a wait ends within a frame of its length.
    void almost(double s) { frames(static_cast<int>(s * kFps) - 2); }
    // The two extra frames absorb both the truncation in the cast and the rounding in a timer's
    // summed frame times.
    void past(double s) { frames(static_cast<int>(s * kFps) + 2); }
    // From the first frame to just after ten real seconds.
    void tenSeconds() { past(10.0 - 1.0 / kFps); }
};

TEST_F(AdManagers, StartUpInitialisesTheNetworkAndRequestsEachKindOnce) {
    const auto& lines = engine().log().lines();
    std::vector<std::string> ours;
    for (const auto& l : lines)
        if (l.text.starts_with("[AdMgr]")) ours.push_back(l.text);
    // Compares the whole filtered list, so a missing, repeated or reordered step fails.
    EXPECT_EQ(ours,
              (std::vector<std::string>{"[AdMgr] Start", "[AdMgr] Initialize Done.",
                                        "[AdMgr] SetTestDevices.", "[AdMgr] RequestBanner",
                                        "[AdMgr] RequestInterstitial", "[AdMgr] RequestRewardAd"}));
    EXPECT_EQ(net().testDevices, ads().testDevices);
    ASSERT_EQ(net().banners.size(), 1u);
    ASSERT_EQ(net().interstitials.size(), 1u);
    ASSERT_EQ(net().rewarded.size(), 1u);
    EXPECT_EQ(net().banners[0]->loads, 1);
    EXPECT_EQ(interstitial().loads, 1);
    EXPECT_EQ(rewarded().loads, 1);
}

TEST_F(AdManagers, TheBannerShowsOnTheMainThreadOnceLoadedAndAFailedOneIsNotAskedAgain) {
    FakeAdNetwork::Banner& banner = *net().banners[0];
    banner.load();
    // The event's thread has already been joined, yet nothing shows until a frame runs the queued
    // action.
    EXPECT_EQ(banner.shows, 0);
    frames(1);
    EXPECT_EQ(banner.shows, 1);

    banner.failToLoad();
    // Twice the thirty-second wait after which the other two kinds ask again.
    seconds(60);
    EXPECT_EQ(net().banners.size(), 1u);
    EXPECT_EQ(banner.loads, 1);
}

TEST_F(AdManagers, ARewardedAdIsReadyTenRealSecondsAfterStartThenNotForTwoMinutesAtAnySpeed) {
    // At triple speed a timer counting game time would end early and fail the checks made just
    // before each limit.
    GameMgr::Inst()->changeGameSpeed(3.0f);
    rewarded().load();
    almost(10.0 - 1.0 / kFps);
    EXPECT_FALSE(RewardAdMgr::Inst()->IsReady());
    // Goes from about two frames short of the limit to about two past it.
    frames(4);
    ASSERT_TRUE(RewardAdMgr::Inst()->IsReady());

    int paid = 0;
    ASSERT_TRUE(ads().ShowRewardAd([&paid] { ++paid; }));
    EXPECT_EQ(rewarded().shows, 1);
    rewarded().earn();
    rewarded().close();
    frames(1);
    EXPECT_EQ(paid, 1);
    // The close asked for the next ad; it loads, but the two minutes have not passed.
    ASSERT_EQ(net().rewarded.size(), 1u);
    // Only live ads are listed, so this is the replacement: its single load is the new request,
    // and its shows are still 0 below.
    EXPECT_EQ(rewarded().loads, 1);
    rewarded().load();
    interstitial().load();

    // Meanwhile requests take the interstitial's rules: counted, counted, shown.
    int fallback = 0;
    // The first fallback request only raises the counter to 1; it returns true although no ad
    // appears and its callback isn't run.
    EXPECT_TRUE(ads().ShowRewardAd([&fallback] { ++fallback; }));
    EXPECT_EQ(InterAdMgr::Inst()->counter, 1);
    EXPECT_EQ(rewarded().shows, 0);

    // One frame has already run since the show, so it is taken off the two minutes.
    almost(120.0 - 1.0 / kFps);
    EXPECT_FALSE(RewardAdMgr::Inst()->IsReady());
    frames(4);
    EXPECT_TRUE(RewardAdMgr::Inst()->IsReady());
    EXPECT_TRUE(ads().ShowRewardAd([] {}));
    EXPECT_EQ(rewarded().shows, 1);
    EXPECT_EQ(fallback, 0);
}

TEST_F(AdManagers, WithoutARewardedAdTheThirdRequestShowsTheInterstitialAndOnlyItsClosePays) {
    interstitial().load();
    // No rewarded ad was loaded, so every request below falls through to the interstitial.
    tenSeconds();
    const int coinsBefore = coins();
    const int stonesBefore = stones();
    std::vector<int> paid;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ads().ShowRewardAd([&paid, i] { paid.push_back(i); })) << i;
        // Requests 0 and 1 are only counted; request 2 shows the ad, which sets the counter back
        // to 0 and restarts the interstitial's timer.
        EXPECT_EQ(interstitial().shows, i == 2 ? 1 : 0) << i;
    }
    EXPECT_EQ(InterAdMgr::Inst()->counter, 0);
    EXPECT_FALSE(InterAdMgr::Inst()->TimerIsReady());

    interstitial().close();
    EXPECT_TRUE(paid.empty());
    frames(1);
    // Only the callback of the request that showed the ad is paid; those of the two counted
    // requests are dropped.
    EXPECT_EQ(paid, std::vector<int>{2});
    // The spent interstitial went and a fresh one is loading.
    ASSERT_EQ(net().interstitials.size(), 1u);
    EXPECT_EQ(net().interstitialsMade, 2);
    EXPECT_EQ(interstitial().loads, 1);
    EXPECT_EQ(interstitial().shows, 0);
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(stones(), stonesBefore);
}

TEST_F(AdManagers, WithNeitherReadyTheCouponSaysSoAndIsKept) {
    // Loaded, but the first ten seconds are not over.
    rewarded().load();
    interstitial().load();
    ItemMgr& items = *ItemMgr::Inst();
    // Holding two makes a wrongly spent coupon visible as a count of 1.
    items.addItem(kCoupon, 2, -1);
    for (const ItemPtr& item : items.itemList)
        if (item->Id == kCoupon) items.UseItem(item);
    frames(1);
    EXPECT_EQ(count(kCoupon), 2);
    EXPECT_EQ(rewarded().shows + interstitial().shows, 0);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), text("ALART_AdNotReady"));
}

TEST_F(AdManagers, AUsedCouponPaysWhenTheRewardIsEarnedOnTheNetworkThreadInTheNextFrame) {
    rewarded().load();
    tenSeconds();
    ItemMgr& items = *ItemMgr::Inst();
    items.addItem(kCoupon, 1, -1);
    // Read before the coupon is used, since the coins paid depend on it: a best floor of 3 gives
    // 150 coins, while the stones are a fixed 25.
    const int best = GameMgr::Inst()->dataCommon.bestFloor;
    const int coinsBefore = coins();
    const int stonesBefore = stones();
    for (const ItemPtr& item : items.itemList)
        if (item->Id == kCoupon) items.UseItem(item);
    EXPECT_EQ(count(kCoupon), 0);
    EXPECT_EQ(rewarded().shows, 1);

    rewarded().earn();
    // Earning only queues the payment; the balance changes in the next frame.
    EXPECT_EQ(coins(), coinsBefore);
    frames(1);
    EXPECT_EQ(coins(), coinsBefore + 50 * best);
    EXPECT_EQ(stones(), stonesBefore + 25);
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find(text("UI_GetReward")), std::string::npos);
}

TEST_F(AdManagers, TheRewardRunsOnTheMainThreadOnce) {
    rewarded().load();
    tenSeconds();
    std::vector<std::thread::id> ranOn;
    ASSERT_TRUE(ads().ShowRewardAd([&ranOn] { ranOn.push_back(std::this_thread::get_id()); }));
    rewarded().earn();
    // A second earned event for the same show must find the callback already used up.
    rewarded().earn();
    frames(2);
    // One comparison covers both rules: a single entry means it ran once, and the id means it ran
    // on the test's own thread, which steps the frames.
    EXPECT_EQ(ranOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(AdManagers, ARewardedAdClosedUnearnedPaysNothingAndKeepsTheRewardUntilTheNextShow) {
    rewarded().load();
    tenSeconds();
    int paid = 0;
    ASSERT_TRUE(ads().ShowRewardAd([&paid] { ++paid; }));
    rewarded().close();
    frames(1);
    EXPECT_EQ(paid, 0);
    // Closing doesn't clear the stored callback, so it stays set although nothing was paid.
    EXPECT_TRUE(static_cast<bool>(RewardAdMgr::Inst()->callback));
}

// One row per kind of ad; the name becomes the test's suffix, and the flag picks which ad fails
// and which count is watched.
struct RetryCase {
    const char* name;
    bool rewardedAd;
};

class AdRetries : public AdManagers, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(AdRetries, AFailedLoadIsRequestedAgainThirtyRealSecondsLater) {
    GameMgr::Inst()->changeGameSpeed(3.0f);
    const bool reward = GetParam().rewardedAd;
    // Counts ads created, not LoadAd calls, because a retry makes a new ad instead of reloading
    // the failed one.
    auto loads = [&] { return reward ? net().rewardedMade : net().interstitialsMade; };
    // The second round fails the replacement ad, which shows that the retry timer is armed again
    // after each failure.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (reward) {
            rewarded().failToLoad();
        } else {
            interstitial().failToLoad();
        }
        const int before = loads();
        // This is 898 frames, and the four after it reach 902, either side of the 900 that make
        // thirty seconds.
        almost(30.0);
        EXPECT_EQ(loads(), before) << "attempt " << attempt;
        frames(4);
        EXPECT_EQ(loads(), before + 1) << "attempt " << attempt;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdRetries,
                         ::testing::Values(RetryCase{"interstitial", false},
                                           RetryCase{"rewarded", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// What is queued runs once, at the next pass, whichever thread queued it, also after a
// pass that found nothing to run.
TEST(DispatcherQueue, RunsEachQueuedActionOnceAtTheNextPass) {
    Dispatcher::Queue queue;
    std::vector<int> ran;
    queue.RunAll();
    queue.Invoke([&ran] { ran.push_back(1); });
    queue.Invoke([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    queue.RunAll();
    // A second pass with nothing new queued; if the first had left its actions behind, the list
    // would read 1, 2, 1, 2.
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    std::thread other([&queue, &ran] { queue.Invoke([&ran] { ran.push_back(3); }); });
    // Joining first guarantees that the action is queued before the pass below.
    other.join();
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace delve::testing
