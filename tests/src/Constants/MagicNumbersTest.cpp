/*
 * Checks by equality that the half turn about y in R_ROTATION swaps right for left and keeps up,
 * and that L_ROTATION leaves RU_DIR unchanged.
 */
#include "Constants/MagicNumbers.h"

#include <gtest/gtest.h>

using namespace quorvex;
using platform::Quaternion;
using platform::Vector3;

TEST(MagicNumbers, FacingRotationsMirrorSidewaysAndKeepUp) {
    EXPECT_EQ(MagicNumbers::R_ROTATION, Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_EQ(MagicNumbers::R_ROTATION * MagicNumbers::R_DIR, MagicNumbers::L_DIR);
    EXPECT_EQ(MagicNumbers::R_ROTATION * MagicNumbers::U_DIR, MagicNumbers::U_DIR);
    EXPECT_EQ(MagicNumbers::L_ROTATION * MagicNumbers::RU_DIR, MagicNumbers::RU_DIR);
}
