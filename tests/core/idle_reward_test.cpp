/*
 * Checks the arithmetic behind the reward for time away, without an engine or a scene. A stored
 * end time is decoded from text, the gap to the present is clamped to between zero and one day,
 * and those seconds together with the best floor give coins and crystals. The tests take these
 * stages one by one and feed the decoder extreme values, since the text comes from storage and can
 * hold anything.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/IdleReward.hpp"

namespace {

using delve::ComputeIdleReward;

struct IdleCase {
    int idleTime;
    int bestFloor;
    int coins;
    int stones;
};

class IdleRewardTable : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleRewardTable, PaysCoinsAndHourlyCrystals) {
    const auto& c = GetParam();
    const auto r = ComputeIdleReward(c.idleTime, c.bestFloor);
    EXPECT_EQ(r.coins, c.coins);
    EXPECT_EQ(r.stones, c.stones);
}

// The coins fit idleTime * bestFloor / 1000 rounded down, with a minimum of two: 3599 * 500 / 1000
// is 1799.5 and pays 1799, while 121 * 1 / 1000 is raised to 2. Crystals are whole hours, so 86400
// / 3600 gives 24.
INSTANTIATE_TEST_SUITE_P(Cases, IdleRewardTable,
                         ::testing::Values(IdleCase{120, 500, 0, 0},         // not more than 120
                                           IdleCase{121, 1, 2, 0},           // minimum two coins
                                           IdleCase{3599, 500, 1799, 0},     // just under an hour
                                           IdleCase{3600, 500, 1800, 1},     // one crystal
                                           IdleCase{86400, 1001, 86486, 24}  // a whole day
                                           ));

TEST(EndTimeTest, EncodesUtcTicksWithTheMarkBitAndReadsThemBack) {
    using namespace std::chrono;
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01.
    EXPECT_EQ(delve::EncodeEndTime(engine::WallTime{}),
              std::to_string((std::int64_t{1} << 62) + 621355968000000000LL));
    // The quarter second shows that parts of a second survive the round trip.
    const engine::WallTime t = engine::WallTime{} + seconds(1'800'000'000) + milliseconds(250);
    engine::WallTime back;
    ASSERT_TRUE(delve::DecodeEndTime(delve::EncodeEndTime(t), back));
    EXPECT_EQ(back, t);
    EXPECT_FALSE(delve::DecodeEndTime("yesterday", back));
    EXPECT_FALSE(delve::DecodeEndTime("", back));
}

TEST(EndTimeTest, AnyStoredValueDecodesWithoutOverflowAndImpossibleTimesPayNothing) {
    using namespace std::chrono;
    const engine::WallTime now{seconds(1'800'000'000)};
    // Adds the same mark bit as EncodeEndTime, so a case can be given as plain ticks since year 1.
    const auto stored = [](std::int64_t ticksSince1) {
        return std::to_string((std::int64_t{1} << 62) + ticksSince1);
    };
    constexpr std::int64_t perSecond = 10'000'000;
    constexpr std::int64_t unixEpoch = 621355968000000000LL;
    struct Case {
        std::string text;
        int idle;  // seconds the reward pays for
    };
    // The 1677 and 2262 rows lie 293 * 365 = 106945 days from 1970, just past the roughly 106751
    // days that a signed 64-bit count of nanoseconds can hold. A careless conversion would
    // overflow there.
    const Case cases[] = {
        {"0", 0},                                                  // year 1
        {"-1", 0},                                                 // every bit set
        {"9223372036854775807", 0},                                // the largest value
        {"-9223372036854775808", 0},                               // the smallest
        {stored(unixEpoch - 293LL * 365 * 86400 * perSecond), 0},  // 1677
        {stored(unixEpoch + 293LL * 365 * 86400 * perSecond), 0},  // 2262
        {stored(unixEpoch), 0},                                    // 1970
        {stored(unixEpoch + 1'000'000'000LL * perSecond), 86400},  // 2001: a day at most
        {stored(unixEpoch + (1'800'000'000LL - 600) * perSecond), 600},
        {stored(unixEpoch + (1'800'000'000LL + 600) * perSecond), 0},  // the future
        {"12a", 0},
    };
    for (const Case& c : cases) {
        engine::WallTime end = now;
        // Text that cannot be decoded counts as an end time of now, which makes the idle time
        // zero.
        if (!delve::DecodeEndTime(c.text, end)) end = now;
        EXPECT_EQ(delve::ClampedIdleSeconds(end, now), c.idle) << c.text;
    }
}

TEST(EndTimeTest, IdleSecondsAreClampedToOneDayAndNeverNegative) {
    using namespace std::chrono;
    const engine::WallTime t{seconds(1000000)};
    // Parts of a second are dropped, not rounded: 121.9 seconds count as 121.
    EXPECT_EQ(delve::ClampedIdleSeconds(t, t + milliseconds(121900)), 121);
    EXPECT_EQ(delve::ClampedIdleSeconds(t, t + hours(30)), 86400);
    // An end time later than now, as after the clock was set back, gives zero rather than a
    // negative time.
    EXPECT_EQ(delve::ClampedIdleSeconds(t, t - hours(1)), 0);
}

}  // namespace
