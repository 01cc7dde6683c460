/*
 * Groups the hammer's return scaling and lightning timing with a table by rarity.
 */
#pragma once

#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/HammerWeaponDataByRarity.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct HammerWeaponData {
    platform::AnimationCurve onReturnAxeScaleCurve;
    float returnAxeScaleCurveDuration = 0;
    float lightningSpeed = 0;
    float lightningDotDelay = 0;
    float lightningDotTimeSpan = 0;
    // Each rarity entry holds its own table by level, so level settings take two lookups: first
    // rarity, then level.
    platform::SerializableDictionary<GearRarityType, HammerWeaponDataByRarity> dataByRarity;
};

}  // namespace quorvex
