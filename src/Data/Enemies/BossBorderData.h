#pragma once

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The arena's top-left and bottom-right corners in the coordinates of the border's parent.
struct BorderCornerData {
    float xTopLeft = 0.0f;
    float yTopLeft = 0.0f;
    float xBottomRight = 0.0f;
    float yBottomRight = 0.0f;

    static void DescribeFields(platform::Fields<BorderCornerData>& fields);
};

// The same corners regrouped as the four arena lines the boss and its projectiles test against.
struct BossBorderData {
    float yTopLeft = 0.0f;
    float yBottomRight = 0.0f;
    float xTopLeft = 0.0f;
    float xBottomRight = 0.0f;

    static BossBorderData FromCorners(const BorderCornerData& corners) {
        return {corners.yTopLeft, corners.yBottomRight, corners.xTopLeft, corners.xBottomRight};
    }

    static void DescribeFields(platform::Fields<BossBorderData>& fields);
};

}  // namespace quorvex
