/*
 * Adds aiming, throwing, peel and fading settings to those shared by weapons derived from
 * BaseWeaponData.
 */
#pragma once

#include "Data/Weapons/BaseWeaponData.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct BananaWeaponData : public BaseWeaponData {
    float maximumDistanceForAiming = 0;
    float armAngleAdjustment = 0;
    float throwSpeed = 0;
    float rotateSpeed = 0;
    float rotateDegrees = 0;
    float peelDurationInSeconds = 0;
    // Paired with opacityDuration, which is kept apart so that timing can change without editing
    // the curve.
    platform::AnimationCurve opacityCurve;
    float opacityDuration = 0;
    float slownessPercentage = 0;
};

}  // namespace quorvex
