/*
 * Checks the lasting statistics against the report of the run that produced them. Two runs share
 * one data folder: the counts outside "stats" cover a single run, while those inside it add up
 * over both. The first run shows that the two agree from a fresh start, and the second that the
 * saved totals are loaded and continued.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunDelve.hpp"
#include "support/TempDir.hpp"

namespace {

class StatsRun : public ::testing::Test {
  protected:
    nlohmann::json run(int seed) {
        const auto r =
            delve::testing::RunDelve("--headless --seconds 400 --seed " + std::to_string(seed) +
                                     " --report --data-dir " + dir.path().string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }

    delve::testing::TempDir dir{"delve-stats"};
};

// Long enough for the hero to fall a few times on his own.
TEST_F(StatsRun, CountsWhatTheRunReportsAndKeepsCountingAfterAReload) {
    const auto first = run(2);
    const auto& a = first["stats"];
    // Without at least one fall the comparisons below would hold trivially as 0 equals 0.
    ASSERT_GT(first["deaths"].get<int>(), 0);
    EXPECT_EQ(a["deaths"], first["deaths"]);
    EXPECT_EQ(a["enemiesDefeated"], first["enemiesDefeated"]);
    // Summing the causes catches a fall that was counted but given no cause.
    long long byCause = 0;
    for (const auto& c : a["causes"])
        byCause += c["count"].get<long long>();
    EXPECT_EQ(byCause, a["deaths"].get<long long>()) << "every fall has a known cause";
    EXPECT_NEAR(a["playSeconds"].get<double>(), 400.0, 0.1);
    EXPECT_GE(a["deepestFloor"].get<int>(), first["bestFloor"].get<int>());
    EXPECT_TRUE(std::filesystem::exists(dir / "savedata" / "DATA_STATS.kvs"));

    // Another seed gives the second run a course of its own, so its counts are added to the first
    // totals: 400 s and 400 s make 800 s played.
    const auto second = run(3);
    const auto& b = second["stats"];
    EXPECT_EQ(b["deaths"].get<int>(), a["deaths"].get<int>() + second["deaths"].get<int>());
    EXPECT_EQ(b["enemiesDefeated"].get<int>(),
              a["enemiesDefeated"].get<int>() + second["enemiesDefeated"].get<int>());
    EXPECT_NEAR(b["playSeconds"].get<double>(), 800.0, 0.1);
    EXPECT_GE(b["coinsEarned"].get<long long>(), a["coinsEarned"].get<long long>());
}

}  // namespace
