/*
 * Checks colour conversion between floats and bytes, in both directions.
 */
#include "platform/math/Color32.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Color32, BytesRoundToTheNearestAndClamp) {
    // 0.5 times 255 is 127.5, stored as 128.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 0.2f)), Color32(255, 128, 0, 51));
    EXPECT_EQ(Color32(Color(-1, 2, 0.999f, 0.001f)), Color32(0, 255, 255, 0));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
}
