/*
 * Groups shotgun settings: flame timing and push-back apply to the whole weapon, while values that
 * vary by gear rarity sit in a table.
 */
#pragma once

#include "Data/Gear/GearRarityType.h"
#include "Data/Weapons/PushBackData.h"
#include "Data/Weapons/ShotgunDataByRarity.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

struct ShotgunWeaponData {
    float flameDotDelay = 0;
    float flameDotLifetime = 0;
    PushBackData pushBackData;
    platform::SerializableDictionary<GearRarityType, ShotgunDataByRarity> dataByRarity;
};

}  // namespace quorvex
