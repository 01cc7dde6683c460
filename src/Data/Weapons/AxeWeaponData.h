/*
 * Groups the axe's settings: a scale curve shared by all axes, one table by rarity and one by
 * level.
 */
#pragma once

#include "Data/Weapons/AxeWeaponDataByLevel.h"
#include "Data/Weapons/AxeWeaponDataByRarity.h"
#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

struct AxeWeaponData {
    platform::AnimationCurve onReturnAxeScaleCurve;
    float returnAxeScaleCurveDuration = 0;
    // The two tables are independent, so a given axe takes one entry from each rather than looking
    // up a level inside a rarity.
    platform::SerializableDictionary<GearRarityType, AxeWeaponDataByRarity> dataByRarity;
    platform::SerializableDictionary<PresentationWeaponLevel, AxeWeaponDataByLevel> dataByLevel;
};

}  // namespace quorvex
