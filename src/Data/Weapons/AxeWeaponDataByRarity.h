/*
 * Holds the axe settings that change with rarity: motion out and back, slash fading, spin and mini
 * slashes.
 */
#pragma once

#include <cstdint>

#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct AxeWeaponDataByRarity {
    // Throwing and returning have separate speed and curvature curves, so either leg can be tuned
    // without changing the other.
    platform::AnimationCurve throwSpeedCurve;
    platform::AnimationCurve returnSpeedCurve;
    platform::AnimationCurve throwCurvatureCurve;
    platform::AnimationCurve returnCurvatureCurve;
    platform::AnimationCurve onReturnSlashAlphaCurve;
    platform::AnimationCurve onThrowingSlashAlphaCurve;
    float rotateSpeed = 0;
    float rotateDegrees = 0;
    float miniSlashesThrowThreshold = 0;
    float miniSlashTimeSpan = 0;
    platform::AnimationCurve miniSlashSpeedCurve;
    // Zero by default, unlike the curves an explicit whole-number limit.
    int32_t maximumMiniSlashesToRelease = 0;
    float angleSpreadMiniSlashesThreshold = 0;
};

}  // namespace quorvex
