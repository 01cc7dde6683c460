/*
 * Checks two sources of random numbers: Random, whose single static state is reset by InitState,
 * and SubtractiveRandom, where each object holds its own sequence. Both are tested by replay,
 * since equal seeds must give equal draws, and by loops that check the limits of each kind of
 * range. RandomFactory creates SubtractiveRandom objects with seeds from a source that can be
 * swapped, which the last test does.
 */
#include "platform/compat/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/RandomFactory.h"
#include "platform/compat/SubtractiveRandom.h"

using namespace platform;

TEST(Random, SameSeedSameDrawsAndBounds) {
    const auto draw = [] {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::value());
            out.push_back(Random::Range(-3.0f, 7.0f));
            out.push_back(Random::Range(10, 20));
        }
        return out;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const int32_t r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        // With the arguments reversed, the first one is still included and the second still
        // excluded, so Range(3, 0) gives 1, 2 or 3.
        const int32_t reversed = Random::Range(3, 0);
        ASSERT_GT(reversed, 0);
        ASSERT_LE(reversed, 3);
        const float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
    // The width of this range is 4294967295, which does not fit in an int32_t, so the subtraction
    // has to be done in a wider type.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(SubtractiveRandom, ReplayingTheDrawsClonesTheGenerator) {
    // The classic seeded sequence: seed 42 starts with 1434747710.
    EXPECT_EQ(SubtractiveRandom(42).Next(), 1434747710);
    SubtractiveRandom a(42);
    SubtractiveRandom b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    a.NextDouble();
    a.Next(5, 9);
    a.Next(100);
    SubtractiveRandom replay(42);
    // 100 compared draws plus NextDouble, Next(5, 9) and Next(100) make 103, so this passes only
    // if each of those calls uses up exactly one step.
    for (int i = 0; i < 103; ++i) replay.Next();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(replay.Next(0, 100), a.Next(0, 100));

    SubtractiveRandom bounds(INT32_MIN);
    for (int i = 0; i < 1000; ++i) {
        const int32_t n = bounds.Next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, INT32_MAX);
        const double d = bounds.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const int32_t wide = bounds.Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
    EXPECT_EQ(bounds.Next(5, 5), 5);
    EXPECT_THROW(bounds.Next(5, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(bounds.Next(-1), ArgumentOutOfRangeException);
}

TEST(RandomFactory, SeedsComeFromTheInstalledSource) {
    int32_t next = 100;
    RandomFactory::SetSeedSource([&] { return next++; });
    SubtractiveRandom first = RandomFactory::NewDefault();
    SubtractiveRandom second = RandomFactory::NewDefault();
    SubtractiveRandom expectedFirst(100);
    SubtractiveRandom expectedSecond(101);
    EXPECT_EQ(first.Next(), expectedFirst.Next());
    EXPECT_EQ(second.Next(), expectedSecond.Next());
    // The installed lambda refers to the local variable next, so it must be removed before this
    // test returns.
    RandomFactory::SetSeedSource(nullptr);
    EXPECT_NE(RandomFactory::NewDefault().Next(), RandomFactory::NewDefault().Next());
}
