/*
 * Checks that the shared random source keeps its draws in range and refuses to be cloned.
 */
#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "Utils/EngineSingletonRandomSource.h"

using namespace quorvex;

TEST(EngineSingletonRandomSource, OneObjectWithoutSeedCounterOrClone) {
    auto& source = *EngineSingletonRandomSource::instance();
    EXPECT_EQ(&source, EngineSingletonRandomSource::instance().get());
    platform::Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
        const float value = source.NextFloat(-2, 2);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 2.0f);
        ASSERT_GE(source.NextInt(), 0);
        const int32_t bounded = source.NextInt(3, 6);
        ASSERT_GE(bounded, 3);
        // The upper bound is exclusive for integers, so 3 to 6 yields 3, 4 or 5.
        ASSERT_LT(bounded, 6);
    }
    // Both stay zero even after seeding the engine generator with 5 and making 300 draws.
    EXPECT_EQ(source.seed(), 0);
    EXPECT_EQ(source.callCounter(), 0u);
    try {
        source.Clone();
        ADD_FAILURE() << "cloned";
    } catch (const platform::NotSupportedException& e) {
        EXPECT_EQ(e.Message(), "[EngineSingletonRandomSource] - Clone not supported");
    }
}
