/*
 * Describes a slowdown to the platform as two phases, slowing down and speeding up.
 */
#include "Data/Enemies/SlowdownData.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

// Each phase has its own curve and duration, so the two can differ in length.
void SlowdownData::DescribeFields(platform::Fields<SlowdownData>& fields) {
    fields.Add("slowDownSpeedCurve", &SlowdownData::slowDownSpeedCurve)
        .Add("slowDownDuration", &SlowdownData::slowDownDuration)
        .Add("speedUpSpeedCurve", &SlowdownData::speedUpSpeedCurve)
        .Add("speedUpDuration", &SlowdownData::speedUpDuration);
}

}  // namespace quorvex
