/*
 * Tests the two polygon steps behind collider shapes: ConvexHull, which reduces a point set to its
 * corners, and SplitConvex, which cuts a hull into pieces with a limited number of corners. The
 * split is checked by comparing the summed areas of the pieces with the area of the whole.
 */
#include "platform/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::detail;

namespace quorvex::tests::ShapeGeometryTest {

namespace {

// Signed shoelace area, positive for counter-clockwise corners, so a check for more than zero also
// checks the winding. The unit square from (0, 0) sums 0 + 1 + 1 + 0 = 2, halved to 1.
float Area(const std::vector<Vector2>& polygon) {
    float sum = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return 0.5f * sum;
}

}  // namespace

TEST(ShapeGeometry, TheHullDropsInnerCollinearAndWeldedPoints) {
    // (0, 0) lies inside, (1, 0) lies on the right edge, and (1.001, 1) is 0.001 from (1, 1),
    // within the 0.0025 weld distance.
    const std::vector<Vector2> points{{-1, -1}, {0, 0}, {1, -1}, {1, 0}, {1, 1}, {-1, 1}, {1.001f, 1.0f}};
    const auto hull = ConvexHull(points, 0.0025f);
    EXPECT_EQ(hull, (std::vector<Vector2>{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}})) << "counter-clockwise from the rightmost, lowest corner";
    EXPECT_TRUE(ConvexHull(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0.0025f).empty()) << "a line has no area";
    EXPECT_TRUE(ConvexHull(std::vector<Vector2>{{0, 0}, {0.001f, 0}, {0, 0.001f}}, 0.0025f).empty()) << "welded into one point";
}

TEST(ShapeGeometry, ALargeHullSplitsIntoFansThatCoverIt) {
    std::vector<Vector2> ring;
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / 20.0f;
        ring.push_back({std::cos(angle), std::sin(angle)});
    }
    const auto hull = ConvexHull(ring, 0.0025f);
    ASSERT_EQ(hull.size(), 20u);
    const auto pieces = SplitConvex(hull, 8);
    // A convex polygon of n corners makes n - 2 triangles. Twenty corners give 18, a piece of 8
    // holds 6, so three pieces are the fewest possible.
    ASSERT_EQ(pieces.size(), 3u);
    float covered = 0.0f;
    for (const auto& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GT(Area(piece), 0.0f);
        covered += Area(piece);
    }
    EXPECT_NEAR(covered, Area(hull), 1e-5f);
    EXPECT_EQ(SplitConvex(std::vector<Vector2>(hull.begin(), hull.begin() + 8), 8).size(), 1u);
}

}  // namespace quorvex::tests::ShapeGeometryTest
