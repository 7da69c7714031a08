/*
 * Checks conversions from double to integer and additions that stop at the type's limits instead
 * of overflowing. A table runs each value through the form that reports failure and the form that
 * clamps, so the two can be compared at the same boundary.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Numbers.h"

using Engine::Numbers;

TEST(NumbersTest, TruncationFitsOrSaysSo) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An empty optional means the truncated value does not fit that type; saturated is the nearest
    // int instead, or 0 for NaN.
    struct Case {
        double value;
        std::optional<int> asInt;
        std::optional<std::int64_t> asInt64;
        int saturated;
    };
    // The fraction is dropped before the range is judged, so 2147483647.9 still fits an int while
    // 2147483648.0 does not.
    const Case cases[] = {
        {0.0, 0, 0, 0},
        {-0.0, 0, 0, 0},
        {2.9, 2, 2, 2},
        {-2.9, -2, -2, -2},
        {2147483647.0, 2147483647, 2147483647, 2147483647},
        {2147483647.9, 2147483647, 2147483647, 2147483647},
        {2147483648.0, std::nullopt, 2147483648LL, 2147483647},
        {-2147483648.9, -2147483647 - 1, -2147483648LL, -2147483647 - 1},
        {-2147483649.0, std::nullopt, -2147483649LL, -2147483647 - 1},
        {9223372036854775808.0, std::nullopt, std::nullopt, 2147483647},  // 2^63
        {-9223372036854775808.0, std::nullopt, std::numeric_limits<std::int64_t>::min(), -2147483647 - 1},
        {-1.9e76, std::nullopt, std::nullopt, -2147483647 - 1},
        {inf, std::nullopt, std::nullopt, 2147483647},
        {-inf, std::nullopt, std::nullopt, -2147483647 - 1},
        {nan, std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numbers::TryTruncate<int>(c.value), c.asInt) << c.value;
        EXPECT_EQ(Numbers::TryTruncate<std::int64_t>(c.value), c.asInt64) << c.value;
        EXPECT_EQ(Numbers::SaturatingTruncate<int>(c.value), c.saturated) << c.value;
    }
    EXPECT_EQ(Numbers::TryTruncate<std::uint64_t>(18446744073709551616.0), std::nullopt);  // 2^64
    // Truncates to zero, which fits, although the input is negative.
    EXPECT_EQ(Numbers::TryTruncate<std::uint64_t>(-0.5), 0u);
    EXPECT_EQ(Numbers::TryTruncate<std::uint64_t>(-1.0), std::nullopt);
    // NaN has no nearest limit, so the caller can choose the result.
    EXPECT_EQ(Numbers::SaturatingTruncate<int>(nan, -1), -1);
}

TEST(NumbersTest, CountersStopAtTheirLimits) {
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    EXPECT_EQ(Numbers::SaturatingAdd(max, 1), max);
    EXPECT_EQ(Numbers::SaturatingAdd(max - 1, 1), max);
    EXPECT_EQ(Numbers::SaturatingAdd(min, -1), min);
    EXPECT_EQ(Numbers::SaturatingAdd(min, max), -1);
    // Plain unsigned addition would wrap round to 4.
    EXPECT_EQ(Numbers::SaturatingAdd<std::uint32_t>(4294967295u, 5u), 4294967295u);
    int counter = max - 1;
    EXPECT_EQ(Numbers::Increment(counter), max);
    // A second step at the limit must leave the counter there.
    EXPECT_EQ(Numbers::Increment(counter), max);
    EXPECT_EQ(counter, max);
}
