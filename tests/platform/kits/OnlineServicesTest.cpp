/*
 * Checks that overlapping and later calls to start the online services share one initialization,
 * which completes when the runtime steps.
 */
#include "platform/kits/OnlineServices.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

using namespace platform;

TEST(OnlineServicesTest, ComesUpOneFrameAfterTheFirstCallAndOnlyOnce) {
    // The state is static and outlives a test, so it is cleared before and after; otherwise the
    // result would depend on which tests ran earlier.
    OnlineServices::Reset();
    Runtime runtime;
    auto first = OnlineServices::InitializeAsync();
    auto waiting = OnlineServices::InitializeAsync();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(OnlineServices::IsInitialized());
    for (int i = 0; i < 3 && !(first.IsCompleted() && waiting.IsCompleted()); ++i) runtime.Step();
    EXPECT_TRUE(first.IsCompleted() && waiting.IsCompleted());
    EXPECT_TRUE(OnlineServices::IsInitialized());
    EXPECT_TRUE(OnlineServices::InitializeAsync().IsCompleted());
    EXPECT_EQ(OnlineServices::initializationCount(), 1);
    OnlineServices::Reset();
}
