/*
 * Holds the settings of the bat weapon by presentation level; unlike the axe, it has no rarity
 * table.
 */
#pragma once

#include "Data/BatWeaponDataByLevel.h"
#include "Data/PresentationWeaponLevel.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

struct BatWeaponData {
    platform::SerializableDictionary<PresentationWeaponLevel, BatWeaponDataByLevel> dataByLevel;
};

}  // namespace quorvex
