/*
 * Groups the settings shared by all shotguns with a table of further settings looked up by gear
 * rarity.
 */
#pragma once

#include "Data/GearRarityType.h"
#include "Data/PushBackData.h"
#include "Data/ShotgunDataByRarity.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

struct ShotgunWeaponData {
    float flameDotDelay = 0;
    float flameDotLifetime = 0;
    PushBackData pushBackData;
    // An entry exists just for the rarities that were filled in; a new record has none.
    platform::SerializableDictionary<GearRarityType, ShotgunDataByRarity> dataByRarity;
};

}  // namespace quorvex
