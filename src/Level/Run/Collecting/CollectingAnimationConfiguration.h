#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/render/animation/AnimationCurve.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// Timings and curves of a drop's flight to the player.
class CollectingAnimationConfiguration : public platform::DataAsset {
public:
    float glomiteAnimationDuration = 0;
    platform::AnimationCurve glomiteTranslationCurveX;
    platform::AnimationCurve glomiteTranslationCurveY;
    platform::AnimationCurve genericScaleCurve;
    // Relative distance to relative duration, for collect-all flights.
    platform::AnimationCurve distanceToDurationCurve;
    float minAnimationDuration = 0;
    float maxAnimationDuration = 0;
    // Expected above 0.
    float maxConsideredDistance = 0;

    // Far drops take longer: the distance over the considered maximum, through the curve, between
    // the two durations.
    float CalculateDistanceBasedDuration(float distance) const;

    static void DescribeFields(platform::Fields<CollectingAnimationConfiguration>& fields);
};

}  // namespace quorvex
