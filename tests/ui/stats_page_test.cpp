/*
 * Fills the statistics with known figures, opens their page through the button on the settings
 * page and compares the rows, then lets time pass to see the open page follow the game.
 */
#include <gtest/gtest.h>

#include "core/StatsMgr.hpp"
#include "engine/ui/Graphic.hpp"
#include "ui/DeathNotice.hpp"
#include "ui/MenuWorld.hpp"
#include "ui/stats/StatsPnl.hpp"

namespace delve::testing {
namespace {

using StatsPage = MenuWorld;

TEST_F(StatsPage, TheButtonOpensTheFiguresWhichFollowTheGameUntilClosed) {
    StatsMgr& stats = *StatsMgr::Inst();
    // 3665 seconds read as 1:01:05.
    stats.data.playSeconds = 3600.0 + 65.0;
    stats.data.coinsEarned = 1234567;
    // Starving is recorded twice among three deaths, which makes it the cause that the page names,
    // with its count.
    stats.died("starving");
    stats.died("gaveUp");
    stats.died("starving");
    EXPECT_FALSE(shown("statsPnl"));
    // The button sits on the settings page, which the world stands in for: open the real one.
    obj("settingsPnl").SetActive(true);
    ASSERT_TRUE(Tap("settingsPnl/Title/statsBtn"));
    ASSERT_TRUE(shown("statsPnl"));
    const StatsPnl& pnl = *obj("statsPnl").GetComponent<StatsPnl>();
    // Each value is found by the position of its label, so both lists must have the same length
    // before any lookup.
    ASSERT_EQ(pnl.valueTexts.size(), kStatsLabels.size());
    auto value = [&](const char* label) {
        for (std::size_t i = 0; i < kStatsLabels.size(); ++i) {
            if (std::string(kStatsLabels[i]) == label) return pnl.valueTexts[i]->text;
        }
        // An unknown label gives a text that names it, so the failure message tells which row was
        // missing.
        return std::string("no row ") + label;
    };
    EXPECT_EQ(value("UI_StatTime").substr(0, 5), "1:01:");
    EXPECT_EQ(value("UI_StatDeaths"), "3");
    EXPECT_EQ(value("UI_StatCause"), CauseText("starving") + " × 2");
    EXPECT_EQ(value("UI_StatCoinsEarned"), "<sprite=12>1,234,567");
    // The clock runs on while the page is open.
    step(60);
    EXPECT_EQ(value("UI_StatTime").substr(0, 7), "1:01:07");
    ASSERT_TRUE(Tap("statsPnl/closeBtn"));
    EXPECT_FALSE(shown("statsPnl"));
}

}  // namespace
}  // namespace delve::testing
