/*
 * Checks that the seeded generator keeps to its ranges and repeats its sequence; its state is
 * shared, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace wk {
TEST(Random, RangesHonourTheirBoundsAndEmptyRangesGiveTheLowerBound) {
    Random::InitState(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawTop |= v == 2;
        const float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        ASSERT_LE(Random::insideUnitSphere().Length(), 1.0001f);
    }
    // Both ends of the whole-number range must turn up: the upper bound 3 is excluded, so 2 is the
    // highest value.
    EXPECT_TRUE(sawLow && sawTop);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Range(3.f, 1.f), 3.f);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    const uint32_t a = Random::NextUInt(), b = Random::NextUInt();
    Random::InitState(42);
    EXPECT_EQ(Random::NextUInt(), a);
    EXPECT_EQ(Random::NextUInt(), b);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), a);
}
}  // namespace wk
