/*
 * Checks arithmetic on 64-bit integers: milliseconds into whole units, byte counts into text,
 * rounding to a step, and random amounts drawn from a range by weighted buckets. The expected
 * values sit mostly at ties, unit limits and range ends. Text depends on the current culture and
 * some draws on the engine's random state, so the tests set these where they matter.
 */
#include <gtest/gtest.h>

#include "platform/compat/Culture.h"
#include "platform/compat/Random.h"
#include "Utils/LongExtension.h"

using namespace quorvex;

TEST(LongExtension, WholeUnitsRoundHalvesToEven) {
    // 1.5 and 2.5 both become 2, since a tie goes to the even neighbour; rounding halves up would
    // give 3 for the second.
    EXPECT_EQ(LongExtension::ToSeconds(1'500), 2);
    EXPECT_EQ(LongExtension::ToSeconds(2'500), 2);
    EXPECT_EQ(LongExtension::ToSeconds(-1'500), -2);
    EXPECT_EQ(LongExtension::ToMinutes(90'000), 2);
    EXPECT_EQ(LongExtension::ToHours(5'400'000), 2);
    EXPECT_EQ(LongExtension::ToDays(129'600'000), 2);
    EXPECT_EQ(LongExtension::ToDays(216'000'000), 2);
}

TEST(LongExtension, ByteSizesInTheDeviceCulture) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    // The unit is chosen before the number is rounded: 1048575 is one byte short of 1 MB, so it
    // stays in KB and shows as 1024.
    const Case cases[] = {
        {0, "0 B"},           {1023, "1023 B"},        {-5, "-5 B"},           {1024, "1 KB"},
        {1536, "1.5 KB"},     {1048575, "1024 KB"},    {1048576, "1 MB"},      {1288490189, "1.2 GB"},
        {1LL << 40, "1 TB"},  {(1LL << 50) * 3, "3 PB"}, {INT64_MAX, "8 EB"},
    };
    for (const auto& c : cases) EXPECT_EQ(LongExtension::ToPrettyPrintBytes(c.bytes), c.text) << c.bytes;
    // This form keeps one decimal even for zero: 1,500,000 / 1,048,576 = 1.43, shown as "1.4".
    EXPECT_EQ(LongExtension::ToPrettyPrintBytesInMegaBytes(1'500'000), "1.4");
    EXPECT_EQ(LongExtension::ToPrettyPrintBytesInMegaBytes(0), "0.0");

    platform::Culture::Scope german(*platform::Culture::ForLanguage("de"));
    EXPECT_EQ(LongExtension::ToPrettyPrintBytes(1536), "1,5 KB");
    EXPECT_EQ(LongExtension::ToPrettyPrintBytesInMegaBytes(1'500'000), "1,4");
}

TEST(LongExtension, RoundToNearestStep) {
    const RoundingData tens{"tens", 0, 10};
    // Ties go to the even multiple here too: 15 is 1.5 steps and gives 20, 25 is 2.5 steps and
    // also gives 20. A negative amount gives 0, not -20.
    const int64_t amounts[][2] = {{14, 10}, {15, 20}, {25, 20}, {26, 30}, {1, 0}, {0, 0}, {-15, 0}};
    for (const auto& [amount, rounded] : amounts) EXPECT_EQ(LongExtension::RoundToNearest(tens, amount), rounded) << amount;
}

TEST(LongExtension, RandomRangeDrawsABucketOfTheDistribution) {
    const RandomRewardDistributionData distribution{25, {10, 0, 30, 60}};
    struct Case {
        float drawn;
        int64_t amount;
    };
    // Buckets 0 %, 25 %, 50 %, 75 % of 200 with weights 10, 0, 30, 60 (total 100).
    const Case cases[] = {{0, 5}, {10, 5}, {10.5f, 100}, {40, 100}, {40.5f, 150}, {100, 150}};
    // A draw of 10 still falls in the first bucket, whose 0 % of 200 is lifted to the minimum 5. A
    // draw of 10.5 passes the zero-weight bucket and lands in the third, 50 % of 200 = 100.
    for (const auto& c : cases) {
        const auto range = [&](float, float) { return c.drawn; };
        EXPECT_EQ(LongExtension::ConvertRandomRangesToAmount(5, 200, "w", range, distribution), c.amount) << c.drawn;
    }

    // The callback throws when called, so these amounts have to come from another source; the seed
    // makes them repeatable.
    platform::Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        const int64_t amount =
            LongExtension::ConvertRandomRangesToAmount(10, 20, "", [](float, float) -> float { throw 0; }, distribution);
        ASSERT_GE(amount, 10);
        ASSERT_LE(amount, 20);
    }
}

TEST(LongExtension, RandomRangeBeyond32BitsStaysInside) {
    const RandomRewardDistributionData distribution{25, {1}};
    // The last range's ends lie between floats, so a draw at either end rounds outside of it.
    const int64_t ranges[][2] = {{5'000'000'000, 9'000'000'000}, {-9'000'000'000, -5'000'000'000}, {3'000'000'001, 3'000'000'100}};
    platform::Random::InitState(11);
    for (const auto& [min, max] : ranges) {
        for (int i = 0; i < 200; ++i) {
            const int64_t amount =
                LongExtension::ConvertRandomRangesToAmount(min, max, "", [](float, float) -> float { throw 0; }, distribution);
            // Floats near 3,000,000,000 are 256 apart, so 3,000,000,001 and 3,000,000,100 both
            // turn into 3,000,000,000, which is below the minimum.
            ASSERT_GE(amount, min) << max;
            ASSERT_LE(amount, max) << min;
        }
    }
}
