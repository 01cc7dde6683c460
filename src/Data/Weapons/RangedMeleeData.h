/*
 * Extends the melee settings with aiming, arm return and distance thresholds.
 */
#pragma once

#include "Data/Weapons/MeleeWeaponData.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

// Reaches BaseWeaponData through MeleeWeaponData, so it also carries the arm curve and the base
// table by rarity.
struct RangedMeleeData : public MeleeWeaponData {
    float armAngleAdjustment = 0;
    float maximumDistanceForAiming = 0;
    bool hasAutoAim = false;
    platform::AnimationCurve armReturnAnimationCurve;
    float armReturnAnimationDuration = 0;
    float reattachDistanceThreshold = 0;
    float retreatDistanceThreshold = 0;
};

}  // namespace quorvex
