/*
 * Turns a flight distance into a duration and describes the configuration's fields to the
 * platform. The calculation reads the asset's values and changes nothing.
 */
#include "Level/Run/Collecting/CollectingAnimationConfiguration.h"

#include <algorithm>

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"

namespace quorvex {

float CollectingAnimationConfiguration::CalculateDistanceBasedDuration(float distance) const {
    // With a considered maximum of 10, durations of 0.2 and 0.7 and a straight curve, a distance
    // of 4 gives 0.4 and then 0.2 + 0.5 * 0.4 = 0.4. Distances past 10 count as 10.
    const float relativeDistance = std::clamp(distance / maxConsideredDistance, 0.0f, 1.0f);
    // A curve can swing outside 0 to 1 between its keys, so its result is clamped to keep the
    // duration between the two limits.
    const float relativeDuration = std::clamp(distanceToDurationCurve.Evaluate(relativeDistance), 0.0f, 1.0f);
    return minAnimationDuration + (maxAnimationDuration - minAnimationDuration) * relativeDuration;
}

void CollectingAnimationConfiguration::DescribeFields(platform::Fields<CollectingAnimationConfiguration>& fields) {
    fields.Add("glomiteAnimationDuration", &CollectingAnimationConfiguration::glomiteAnimationDuration)
        .Add("glomiteTranslationCurveX", &CollectingAnimationConfiguration::glomiteTranslationCurveX)
        .Add("glomiteTranslationCurveY", &CollectingAnimationConfiguration::glomiteTranslationCurveY)
        .Add("genericScaleCurve", &CollectingAnimationConfiguration::genericScaleCurve)
        .Add("distanceToDurationCurve", &CollectingAnimationConfiguration::distanceToDurationCurve)
        .Add("minAnimationDuration", &CollectingAnimationConfiguration::minAnimationDuration)
        .Add("maxAnimationDuration", &CollectingAnimationConfiguration::maxAnimationDuration)
        .Add("maxConsideredDistance", &CollectingAnimationConfiguration::maxConsideredDistance);
}

PLATFORM_REGISTER_TYPE(CollectingAnimationConfiguration)

}  // namespace quorvex
