/*
 * Pins down the repeatability of a seeded random source: the seed and the number of draws made so
 * far fix all that follows. Two sources are drawn in step, a clone is taken midway, and the bounds
 * are checked over many draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/compat/SubtractiveRandom.h"

#include "Utils/SystemRandomSource.h"

using namespace quorvex;

namespace quorvex::tests::SystemRandomSourceTest {

namespace {

// Braced initialisers run left to right, so the four draws come in a fixed order and two sources
// can be compared.
std::vector<float> MixedDraws(IRandomSource& source) {
    return {source.NextFloat(), static_cast<float>(source.NextInt()), source.NextFloat(2, 8),
            static_cast<float>(source.NextInt(0, 100))};
}

}  // namespace

TEST(SystemRandomSource, SameSeedSameDrawsAndCloneContinuesAlike) {
    SystemRandomSource a(42);
    SystemRandomSource b(42);
    EXPECT_EQ(MixedDraws(a), MixedDraws(b));
    EXPECT_EQ(a.callCounter(), 4u);

    SystemRandomSource source(42);
    source.NextFloat();
    source.NextInt(0, 10);
    source.NextFloat(1, 2);
    auto clone = source.Clone();
    EXPECT_EQ(clone->seed(), 42);
    EXPECT_EQ(clone->callCounter(), 3u);
    EXPECT_EQ(clone->NextInt(0, 100), source.NextInt(0, 100));
    EXPECT_EQ(MixedDraws(*clone), MixedDraws(source));
}

TEST(SystemRandomSource, DrawsStayInRangeAndEmptyRangeStillCounts) {
    SystemRandomSource source(7);
    // The empty range 5..5 returns its bound, yet uses up a draw, which keeps later draws aligned.
    EXPECT_EQ(source.NextFloat(5, 5), 5.0f);
    EXPECT_EQ(source.callCounter(), 1u);
    for (int i = 0; i < 1000; ++i) {
        const float unit = source.NextFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const int32_t bounded = source.NextInt(-3, 4);
        ASSERT_GE(bounded, -3);
        ASSERT_LT(bounded, 4);
        ASSERT_GE(source.NextInt(), 0);
    }
}

TEST(SystemRandomSource, AUnitDrawJustBelowOneStaysBelowOne) {
    // This seed's first double is 1 - 4.7e-10, which a plain narrowing makes 1.0f.
    constexpr int32_t seed = 24917099;
    ASSERT_EQ(static_cast<float>(platform::SubtractiveRandom(seed).NextDouble()), 1.0f);
    SystemRandomSource source(seed);
    // The largest float below 1, about 0.99999994, is expected in place of the rounded 1.0f.
    EXPECT_EQ(source.NextFloat(), std::nextafter(1.0f, 0.0f));
}

}  // namespace quorvex::tests::SystemRandomSourceTest
