#pragma once

#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// One slow-down preset: how the walking speed ramps down on entering a slowing area and back up
// on leaving it.
struct SlowdownData {
    // Factor of the speed over the slow-down's elapsed share (0 to 1).
    platform::AnimationCurve slowDownSpeedCurve;
    // Gameplay seconds.
    float slowDownDuration = 0.0f;
    // Factor of the cached speed over the speed-up's elapsed share (0 to 1).
    platform::AnimationCurve speedUpSpeedCurve;
    float speedUpDuration = 0.0f;

    static void DescribeFields(platform::Fields<SlowdownData>& fields);
};

}  // namespace quorvex
