/*
 * Checks the seeded random source by drawing from it many times: range bounds, spread of the unit
 * value, and repeatability for equal seeds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Random.hpp"

namespace {

TEST(RandomTest, WholeNumberRangesReachBothEnds) {
    engine::Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(r.Range(1, 10));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(RandomTest, RealRangesStayInsideBothEnds) {
    engine::Random r(5);
    // Each starts at the opposite end, so the draws alone must pull lo below 0.001 and hi above
    // 0.999.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Range(-1.7f, 2.0f);
        ASSERT_GE(v, -1.7f);
        ASSERT_LE(v, 2.0f);
        const float u = r.value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
