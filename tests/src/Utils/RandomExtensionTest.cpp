/*
 * Checks weighted picking, where a number drawn between 0 and the sum of the weights selects the
 * first item whose running sum reaches it. The caller supplies both the range function and the
 * function that reads an item's weight, so the tests can fix the draw exactly or feed it from a
 * seeded source.
 */
#include "Utils/RandomExtension.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Exceptions.h"

#include "Utils/SystemRandomSource.h"

using namespace quorvex;

namespace quorvex::tests::RandomExtensionTest {

namespace {

const auto identity = [](float weight) { return weight; };

}  // namespace

TEST(RandomExtension, DrawReachesTheFirstItemWhoseRunningSumCoversIt) {
    struct Case {
        std::vector<float> weights;
        float drawnShareOfTotal;  // the range function answers min + share × (max − min)
        int32_t index;
    };
    // For {2, 0, 3} the total is 5 and a share of 0.5 draws 2.5; the running sums are 2, 2, 5, so
    // index 2 is the first to cover it. A draw of exactly 0 is covered by the first item even when
    // its weight is 0.
    const Case cases[] = {
        {{1, 1, 1, 1}, 1.0f, 3},
        {{1, 1, 1, 1}, 0.0f, 0},
        {{1, 1, 1, 1}, 0.5f, 1},
        {{0, 5}, 0.0f, 0},
        {{5, 0}, 1.0f, 0},
        {{2, 0, 3}, 0.5f, 2},
        // A draw beyond the total, as rounding of fractional weights can give, picks the last.
        {{0.1f, 0.2f}, 2.0f, 1},
    };
    for (const auto& c : cases) {
        const auto range = [&](float min, float max) { return min + c.drawnShareOfTotal * (max - min); };
        EXPECT_EQ(RandomExtension::GetRandomIndexByWeight(c.weights, range, identity), c.index);
    }
    const std::array<float, 3> array = {4, 5, 6};
    // Returns the item itself rather than its index; drawing the maximum reaches the last one.
    EXPECT_EQ(RandomExtension::GetRandomElementByWeight(
                  array, [](float, float max) { return max; }, identity),
              6.0f);
}

TEST(RandomExtension, EmptyCollectionFails) {
    const std::vector<float> empty;
    try {
        RandomExtension::GetRandomIndexByWeight(
            empty, [](float, float) { return 0.0f; }, identity);
        ADD_FAILURE() << "drew";
    } catch (const platform::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Cannot get random by weight from collection since collection is empty");
    }
}

TEST(RandomExtension, SeededDrawsRepeatAndFollowTheWeights) {
    const std::vector<float> weights = {1, 0, 3, 6};
    const auto draws = [&](int32_t seed) {
        // A new source for each call restarts the sequence, which is why the same seed must give
        // the same picks.
        SystemRandomSource source(seed);
        const auto range = [&](float min, float max) { return source.NextFloat(min, max); };
        std::vector<int32_t> picked;
        for (int i = 0; i < 10000; ++i)
            picked.push_back(RandomExtension::GetRandomIndexByWeight(weights, range, identity));
        return picked;
    };
    const auto picked = draws(42);
    EXPECT_EQ(picked, draws(42));
    int counts[4] = {};
    for (int32_t index : picked) ++counts[index];
    // The weights total 10, so 10000 draws should give about 1000, 0, 3000 and 6000. Index 1 adds
    // nothing to the running sum, so index 0 covers any draw that it would.
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[2], 3000, 250);
    EXPECT_NEAR(counts[3], 6000, 250);
}

}  // namespace quorvex::tests::RandomExtensionTest
