/*
 * Checks how loadSettings fills the ads and store parts of Settings from settings.json. Each test
 * writes the file into a fresh TempDir and loads it with a RecordingLog. Values and logged errors
 * are compared together, so a rejected entry must both be reported and leave the default standing.
 */
#include <gtest/gtest.h>

#include <string>

#include "save/Settings.hpp"
#include "save_test_support.hpp"

namespace delve {
namespace {

using testing::RecordingLog;
using testing::TempDir;

TEST(ServiceSettings, TheSimulatedServicesCanBeConfigured) {
    TempDir dir;
    RecordingLog log;
    // A show-fail rate of 1 and a reward rate of 0 sit on the ends of the range, so both ends must
    // be accepted.
    testing::writeBytes(dir.path() / "settings.json",
                        R"({"adLoadSeconds":0.5,"adFillRate":0.25,"adShowFailRate":1,)"
                        R"("adRewardRate":0,"adCountdownSeconds":3,"storePaySeconds":0,)"
                        R"("storeDeclineRate":0.5,)"
                        R"("storeProducts":{"10000gold_50crystal":{"price":"¥160"}}})");
    const Settings s = loadSettings(dir.path(), log);
    // The message is evaluated only on failure, which is exactly when errors[0] exists.
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    EXPECT_FLOAT_EQ(s.ads.loadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(s.ads.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(s.ads.showFailRate, 1.0f);
    EXPECT_FLOAT_EQ(s.ads.rewardRate, 0.0f);
    EXPECT_FLOAT_EQ(s.ads.countdownSeconds, 3.0f);
    EXPECT_FLOAT_EQ(s.store.paySeconds, 0.0f);
    EXPECT_FLOAT_EQ(s.store.declineRate, 0.5f);
    ASSERT_EQ(s.store.products.size(), 1u);
    EXPECT_EQ(s.store.products[0].id, "10000gold_50crystal");
    EXPECT_EQ(s.store.products[0].title, "");
    EXPECT_EQ(s.store.products[0].price, "¥160");
}

TEST(ServiceSettings, AnUnusableValueIsLoggedAndKeepsTheBuiltInOne) {
    // Three bad fill rates (above 1, below 0, not a number), then three bad product tables: an
    // array, a title that is not a string and an unknown field.
    const char* cases[] = {
        R"({"adFillRate":1.5})",
        R"({"adFillRate":-0.1})",
        R"({"adFillRate":"all"})",
        R"({"storeProducts":["10000gold_50crystal"]})",
        R"({"storeProducts":{"x":{"title":3}}})",
        R"({"storeProducts":{"x":{"colour":"red"}}})",
    };
    for (const char* json : cases) {
        TempDir dir;
        RecordingLog log;
        testing::writeBytes(dir.path() / "settings.json", json);
        const Settings s = loadSettings(dir.path(), log);
        EXPECT_FLOAT_EQ(s.ads.fillRate, 1.0f) << json;
        EXPECT_TRUE(s.store.products.empty()) << json;
        ASSERT_EQ(log.errors.size(), 1u) << json;
        EXPECT_NE(log.errors[0].find("unusable"), std::string::npos) << log.errors[0];
    }
}

}  // namespace
}  // namespace delve
