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
    EXPECT_EQ(Math::TruncateToInt32(-2.9), -2);
    EXPECT_EQ(Math::TruncateToInt32(2147483648.0), INT32_MAX);
    EXPECT_EQ(Math::TruncateToInt32(std::nan("")), 0);
    EXPECT_EQ(Math::TruncateToInt64(-1e300), INT64_MIN);
}
