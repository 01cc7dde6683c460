/*
 * Pins down how a swarm is laid out, from the grid cells its members take, through the point
 * beyond the screen where it enters, to the final jittered positions. The random source is passed
 * in as a function, so the tests replace it with fixed draws and can check exact coordinates.
 */
#include "Level/Enemies/System/SwarmFormation.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvex::tests::SwarmFormationTest {

namespace {

using Cells = std::vector<SwarmFormation::Cell>;

TEST(SwarmFormationTest, MembersFillTheDiamondCentreFirstThenRingByRing) {
    const Cells plus = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    struct Case {
        int32_t n;
        Cells expected;
    };
    Cells six = plus;
    six.push_back({-2, 0});
    // Rings hold 1, 4 and 8 cells, 13 together. Within a ring the cells run from the largest
    // horizontal distance inwards, negative before positive, so order matters in this comparison.
    const Cells full = {{0, 0},  {-1, 0}, {1, 0},   {0, -1}, {0, 1},  {-2, 0}, {2, 0},
                        {-1, -1}, {-1, 1}, {1, -1}, {1, 1},  {0, -2}, {0, 2}};
    for (const Case& c : std::vector<Case>{{0, {}}, {-3, {}}, {1, {{0, 0}}}, {5, plus}, {6, six}, {13, full}})
        EXPECT_EQ(SwarmFormation::Cells(c.n), c.expected) << "size " << c.n;
    EXPECT_EQ(SwarmFormation::Cells(14).size(), 14u) << "a fourteenth member opens the next ring";
    EXPECT_EQ(SwarmFormation::Cells(14).back(), (SwarmFormation::Cell{-3, 0}));
}

TEST(SwarmFormationTest, EverySideEntersTwoUnitsBeyondItsScreenEdge) {
    // Each edge is the camera centre plus or minus half the extent and the offset: right is 1 + 2
    // + 2 = 5, bottom is -1 - 5 - 2 = -8. The camera's depth of -10 must not carry over, as z is
    // expected to be 0. The value 42 matches no side and falls back to Top.
    const platform::Vector3 camera{1, -1, -10};
    // width 4, height 10, offset 2: right 5, left -3, top 6, bottom -8
    struct Case {
        SwarmSpawnType side;
        float x, y;
    };
    for (const Case& c : std::vector<Case>{{SwarmSpawnType::Top, 1, 6},
                                           {SwarmSpawnType::TopRight, 5, 6},
                                           {SwarmSpawnType::Right, 5, -1},
                                           {SwarmSpawnType::RightBottom, 5, -8},
                                           {SwarmSpawnType::Bottom, 1, -8},
                                           {SwarmSpawnType::BottomLeft, -3, -8},
                                           {SwarmSpawnType::Left, -3, -1},
                                           {SwarmSpawnType::LeftTop, -3, 6},
                                           {static_cast<SwarmSpawnType>(42), 1, 6}}) {
        const platform::Vector3 at = SwarmFormation::GetSwarmSpawnPosition(c.side, camera, 4, 10, 2);
        EXPECT_FLOAT_EQ(at.x, c.x) << static_cast<int>(c.side);
        EXPECT_FLOAT_EQ(at.y, c.y) << static_cast<int>(c.side);
        EXPECT_FLOAT_EQ(at.z, 0) << static_cast<int>(c.side);
    }
}

TEST(SwarmFormationTest, PositionsAreSpacedCellsWithJitterDrawnXFirst) {
    // Every x draw takes the top of the range and every y draw the bottom.
    bool drawX = true;
    std::vector<std::pair<float, float>> ranges;
    // Alternating between max and min exposes the draw order: if y were drawn first, the signs of
    // both offsets would flip.
    const auto range = [&](float min, float max) {
        ranges.emplace_back(min, max);
        const float value = drawX ? max : min;
        drawX = !drawX;
        return value;
    };
    const auto positions = SwarmFormation::CalculatePositions({10, 20, 3}, 0, 3, range);
    ASSERT_EQ(positions.size(), 3u);
    // The jitter reaches 0.35 of the spacing, here 0.175, so the first member lands at 10.175 and
    // 19.825.
    const float j = 0.35f * 0.5f;  // a spacing of 0 falls back to 0.5
    EXPECT_FLOAT_EQ(positions[0].x, 10 + j);
    EXPECT_FLOAT_EQ(positions[0].y, 20 - j);
    EXPECT_FLOAT_EQ(positions[1].x, 10 - 0.5f + j);
    EXPECT_FLOAT_EQ(positions[2].x, 10 + 0.5f + j);
    EXPECT_FLOAT_EQ(positions[2].z, 3);
    // Three members with two draws each.
    ASSERT_EQ(ranges.size(), 6u);
    EXPECT_FLOAT_EQ(ranges[0].first, -j);
    EXPECT_FLOAT_EQ(ranges[0].second, j);

    // With the jitter fixed at 0 only the spacing remains, so the second cell, {-1, 0}, lands at
    // -2.
    const auto wide = SwarmFormation::CalculatePositions({0, 0, 0}, 2, 2, [](float, float) { return 0.0f; });
    EXPECT_FLOAT_EQ(wide[1].x, -2);
    EXPECT_TRUE(SwarmFormation::CalculatePositions({0, 0, 0}, 2, 0, range).empty());
}

}  // namespace

}  // namespace quorvex::tests::SwarmFormationTest
