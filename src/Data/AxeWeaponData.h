/*
 * Holds the settings of the axe weapon: one scale curve and its duration for the whole weapon, and
 * two separate tables, one keyed by gear rarity and one by presentation level.
 */
#pragma once

#include "Data/AxeWeaponDataByLevel.h"
#include "Data/AxeWeaponDataByRarity.h"
#include "Data/GearRarityType.h"
#include "Data/PresentationWeaponLevel.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/AnimationCurve.h"

namespace quorvex {

struct AxeWeaponData {
    platform::AnimationCurve onReturnAxeScaleCurve;
    float returnAxeScaleCurveDuration = 0;
    platform::SerializableDictionary<GearRarityType, AxeWeaponDataByRarity> dataByRarity;
    platform::SerializableDictionary<PresentationWeaponLevel, AxeWeaponDataByLevel> dataByLevel;
};

}  // namespace quorvex
