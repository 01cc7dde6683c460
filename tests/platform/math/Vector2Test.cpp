/*
 * Checks the small-value thresholds of vectors and the limits of the movement and interpolation
 * helpers.
 */
#include "platform/math/Vector2.h"

#include <gtest/gtest.h>

#include "platform/compat/FloatMath.h"
#include "platform/math/Vector3.h"

using namespace platform;

TEST(Vector2, NormalizingAndComparingUseTheirThresholds) {
    // A length of 5e-6 counts as zero; 5e-5 on the next line is normalized.
    EXPECT_EQ(Vector2(3e-6f, 4e-6f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_NEAR(Vector2(3e-5f, 4e-5f).normalized().magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ(Vector3(6e-6f, 8e-6f, 0).normalized().sqrMagnitude(), 0.0f);
    // Equal below a squared distance of 9.99999944e-11.
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1 + 9e-6f, 1));
    // 2e-5 squared is 4e-10, above the bound.
    EXPECT_FALSE(Vector2(1, 1) == Vector2(1 + 2e-5f, 1));
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0, 0, 9e-6f));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 4), Vector2(4, 0));
    // The step of 4 exceeds the distance, so it stops at the target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {1, 0}, 4), Vector2(1, 0));
    EXPECT_EQ(FloatMath::MoveTowards(5, 0, 2), 3.0f);
    EXPECT_EQ(FloatMath::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(FloatMath::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
}
