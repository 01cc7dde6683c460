/*
 * Sends a point through a rotated, mirrored, unevenly scaled placement and back through its
 * inverse.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Matrix4x4, AffineInverseUndoesAPlacement) {
    Matrix4x4 m = Matrix4x4::TRS({3, -2, 1}, Quaternion::Euler(10, 20, 30), {2, -1, 0.5f});
    Vector3 p{0.25f, 4, -7};
    EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
}
