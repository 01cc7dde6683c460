/*
 * Adds flash, animation, aiming and bullet settings to those of BaseWeaponData.
 */
#pragma once

#include "Data/Weapons/BaseWeaponData.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/RangedDataByRarity.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct RangedWeaponData : public BaseWeaponData {
    float flashDuration = 0;
    platform::AnimationCurve weaponAnimationCurve;
    float weaponAnimationDuration = 0;
    float armAngleAdjustment = 0;
    float maximumDistanceForAiming = 0;
    bool enableMultiTargetAiming = false;
    // Separate from the inherited baseDataByRarity, so a rarity needs an entry in both tables.
    // Bullet level settings lie one step deeper, in the entry's bulletData.dataByLevel.
    platform::SerializableDictionary<GearRarityType, RangedDataByRarity> dataByRarity;
};

}  // namespace quorvex
