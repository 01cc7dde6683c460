/*
 * Checks that Euler angles turn points in the expected order and survive being read back.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include "platform/math/Vector3.h"

using namespace platform;

TEST(Quaternion, EulerAnglesApplyZThenXThenYAndReadBackInDegrees) {
    struct Case {
        Vector3 euler;
        Vector3 point;
        Vector3 rotated;
    };
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        // z first, then x: (1, 0, 0) turns to (0, 1, 0), then to (0, 0, 1).
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        {{30, 45, 300}, {1, 2, 3}, Quaternion::Euler(0, 45, 0) * (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 300) * Vector3(1, 2, 3)))},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_EQ(q * c.point, c.rotated) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
        Vector3 back = q.eulerAngles();
        // Rotations are compared, not angles, since different angles can describe one rotation.
        EXPECT_TRUE(Quaternion::Euler(back) == q) << back.x << " " << back.y << " " << back.z;
    }
    // A turn of -90 degrees reads back as its positive equal, 270.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f, 1e-3f);
    // Raw components become a rotation once normalised.
    Quaternion raw(0, 0, 2, 2);
    // Length is the square root of 8, so z and w become about 0.707: a quarter turn about z.
    raw.Normalize();
    EXPECT_EQ(raw * Vector3(1, 0, 0), Vector3(0, 1, 0));
}
