#pragma once

#include "Data/Weapons/BaseDataByRarity.h"
#include "Data/Gear/GearRarityType.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/AnimationCurve.h"

namespace quorvex {

// The settings every weapon has; the weapon kinds derive from it.
struct BaseWeaponData {
    virtual ~BaseWeaponData() = default;

    platform::AnimationCurve armCurve;
    float durationArmCurve = 0;
    platform::SerializableDictionary<GearRarityType, BaseDataByRarity> baseDataByRarity;
};

}  // namespace quorvex
