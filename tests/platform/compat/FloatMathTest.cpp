#include "platform/compat/FloatMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"

using namespace platform;

TEST(FloatMath, ApproximatelyUsesARelativeTolerance) {
    const struct {
        float a, b;
        bool same;
    } cases[] = {
        {1.0f, 1.0f + 5e-7f, true},   {1.0f, 1.000002f, false}, {1000.0f, 1000.0005f, true}, {1000.0f, 1000.002f, false},
        {0.0f, 1e-44f, true},         {0.0f, 1e-40f, false},    {-1.0f, 1.0f, false},        {0.0f, -0.0f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatMath::Approximately(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(Math, HalvesToEvenUnlessAskedAndSaturatingCasts) {
    const struct {
        double value;
        double even, away;
    } cases[] = {{2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {0.5, 0, 1}, {1.4999, 1, 1}, {-0.5, -0.0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Math::Round(c.value), c.even) << c.value;
        EXPECT_EQ(Math::Round(c.value, MidpointRounding::AwayFromZero), c.away) << c.value;
    }
    EXPECT_EQ(FloatMath::RoundToInt(2.5f), 2);
    EXPECT_EQ(FloatMath::RoundToInt(-3.5f), -4);
    EXPECT_EQ(FloatMath::RoundToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Math::Round(1.25, 1), 1.2);
    EXPECT_EQ(Math::Round(1.35, 1, MidpointRounding::AwayFromZero), 1.4);
    EXPECT_THROW(Math::Round(1.0, 16), ArgumentOutOfRangeException);
    EXPECT_EQ(FloatMath::RoundToInt(std::nanf("")), 0);
}

TEST(Math, TruncateToSaturatesAtEitherEndAndMapsNaN) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const struct {
        double value;
        int32_t i32;
        int64_t i64;
        uint8_t u8;
        uint64_t u64;
    } cases[] = {
        {-2.9, -2, -2, 0, 0},
        {2.9, 2, 2, 2, 2},
        {-0.9, 0, 0, 0, 0},
        {nan, 0, 0, 0, 0},
        {inf, INT32_MAX, INT64_MAX, 255, UINT64_MAX},
        {-inf, INT32_MIN, INT64_MIN, 0, 0},
        {2147483647.5, INT32_MAX, 2147483647, 255, 2147483647},
        {2147483648.0, INT32_MAX, 2147483648, 255, 2147483648},
        {-2147483648.9, INT32_MIN, -2147483648, 0, 0},
        {-2147483649.0, INT32_MIN, -2147483649, 0, 0},
        {256.0, 256, 256, 255, 256},
        // The largest doubles below 2^63 and 2^64 convert exactly; 2^63 and 2^64 themselves are past.
        {9223372036854774784.0, INT32_MAX, 9223372036854774784, 255, 9223372036854774784u},
        {9223372036854775808.0, INT32_MAX, INT64_MAX, 255, 9223372036854775808u},
        {18446744073709549568.0, INT32_MAX, INT64_MAX, 255, 18446744073709549568u},
        {18446744073709551616.0, INT32_MAX, INT64_MAX, 255, UINT64_MAX},
        {-9223372036854775808.0, INT32_MIN, INT64_MIN, 0, 0},
        {-1e300, INT32_MIN, INT64_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Math::TruncateTo<int32_t>(c.value), c.i32) << c.value;
        EXPECT_EQ(Math::TruncateTo<int64_t>(c.value), c.i64) << c.value;
        EXPECT_EQ(Math::TruncateTo<uint8_t>(c.value), c.u8) << c.value;
        EXPECT_EQ(Math::TruncateTo<uint64_t>(c.value), c.u64) << c.value;
    }
    EXPECT_EQ(Math::TruncateTo<int32_t>(nan, 7), 7);
    EXPECT_EQ(Math::TruncateTo<int32_t>(inf, 7), INT32_MAX);
    EXPECT_EQ(Math::TruncateTo<int16_t>(std::nanf(""), int16_t{-1}), -1);
}
