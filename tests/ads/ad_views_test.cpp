#include <gtest/gtest.h>

#include <chrono>

#include "ads/AdScene.hpp"
#include "app/BuildPaths.hpp"
#include "app/Report.hpp"
#include "app/Scenes.hpp"
#include "core/GameMgr.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/ui/UiSystem.hpp"
#include "items/ItemMgr.hpp"
#include "lang/Format.hpp"
#include "support/TempDir.hpp"

namespace delve::testing {
namespace {

constexpr int kViewCoupon = 352;

// The main scene on the simulated network, drawn as the player sees it.
class AdViews : public AdScene {
  protected:
    AdViews() { UseSimulatedNetwork(); }

    // How many times the golden pass's reward was announced.
    [[nodiscard]] int rewardsShown() const {
        int n = 0;
        for (const std::string& m : messages())
            if (m.starts_with(text("UI_GetReward")) && m.ends_with("<sprite=13>100")) ++n;
        return n;
    }
    // The object a finger on `name` would reach.
    [[nodiscard]] engine::GameObject* reached(const std::string& name) {
        auto& ui = scene().system<engine::UiSystem>();
        const auto centre = ui.ScreenCenterOf(*scene().FindObject(name));
        return centre ? ui.Raycast(*centre) : nullptr;
    }
    [[nodiscard]] bool shown(const std::string& name) {
        engine::GameObject* obj = scene().FindObject(name);
        return obj != nullptr && engine::ShownUi(scene()).contains(*obj);
    }
    // Uses a golden sponsor pass once the first ten seconds are over.
    void useCoupon() {
        seconds(10.5);
        ItemMgr& items = *ItemMgr::Inst();
        items.addItem(kViewCoupon, 1, -1);
        for (const ItemPtr& item : items.itemList)
            if (item->Id == kViewCoupon) items.UseItem(item);
        frames(1);
    }
};

TEST_F(AdViews, TheBannerAppearsInItsStripOnceLoaded) {
    StartMain();
    seconds(1.5);
    EXPECT_FALSE(shown("bannerView"));
    seconds(1);
    EXPECT_TRUE(shown("bannerView"));
    EXPECT_EQ(scene().FindObject("bannerView")->parent(), scene().FindObject("bannerStrip"));
}

TEST_F(AdViews, ARewardedAdCountsDownThenTheViewerClosesItAndIsPaid) {
    StartMain();
    useCoupon();
    EXPECT_EQ(count(kViewCoupon), 0);
    EXPECT_TRUE(shown("adOverlay"));
    EXPECT_TRUE(shown("adCountdown"));
    EXPECT_FALSE(shown("adCloseBtn"));
    EXPECT_EQ(scene().FindObject("adCountdown")->GetComponent<engine::Text>()->text,
              FormatText(text("AD_Countdown"), 5));
    // Nothing under the ad takes a tap.
    EXPECT_EQ(reached("footerBtn1"), scene().FindObject("adOverlay"));

    seconds(5);
    EXPECT_TRUE(shown("adCloseBtn"));
    EXPECT_FALSE(shown("adCountdown"));
    EXPECT_EQ(rewardsShown(), 1);
    ASSERT_TRUE(Tap("adCloseBtn"));
    EXPECT_FALSE(shown("adOverlay"));
    frames(2);
    EXPECT_EQ(rewardsShown(), 1);
}

TEST_F(AdViews, WhereNobodyTapsAShownAdClosesWhenItsCountdownEnds) {
    config.unattended = true;
    StartMain();
    useCoupon();
    EXPECT_TRUE(shown("adOverlay"));
    seconds(5);
    frames(1);
    EXPECT_FALSE(shown("adOverlay"));
}

// Two runs of the same seed over their own folders: the same ads, the same rewards.
TEST(AdRuns, TheSameSeedGivesTheSameReportWithAdsShownAndPaid) {
    auto run = [](const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        const engine::WallTime start{std::chrono::hours(24 * 365 * 55)};
        engine::Engine engine(engine::Services::Headless(dir, 99, start));
        GameConfig config;
        config.contentDir = delve::build::SourceDataDir();
        config.content = ShippedContent();
        config.sounds = ShippedSounds();
        config.unattended = true;
        RegisterScenes(engine.scenes(), config);
        engine.scenes().LoadScene("main");
        // Coupons at 11, 26, 41 and 56 s: a rewarded ad, then the interstitial's turn.
        for (int f = 0; f < 70 * 30; ++f) {
            if (f % (15 * 30) == 11 * 30) {
                ItemMgr& items = *ItemMgr::Inst();
                items.addItem(kViewCoupon, 1, -1);
                for (const ItemPtr& item : items.itemList)
                    if (item->Id == kViewCoupon) items.UseItem(item);
            }
            engine.Step(engine.frameSeconds());
        }
        return BuildReport(engine, 0.0);
    };
    // Removed only once both games are gone: a game may still be writing to its folder
    // until its engine is destroyed.
    const TempDir base("delve-ads");
    const auto first = run(base / "a");
    const auto second = run(base / "b");
    EXPECT_EQ(first.dump(), second.dump());
    int paid = 0;
    for (const auto& m : first["messages"])
        if (m.get<std::string>().ends_with("<sprite=13>100")) ++paid;
    EXPECT_GE(paid, 2);
}

}  // namespace
}  // namespace delve::testing
