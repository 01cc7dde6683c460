/*
 * Holds the bat's settings by weapon level; none are shared across levels or depend on rarity.
 */
#pragma once

#include "Data/Weapons/BatWeaponDataByLevel.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

struct BatWeaponData {
    platform::SerializableDictionary<PresentationWeaponLevel, BatWeaponDataByLevel> dataByLevel;
};

}  // namespace quorvex
