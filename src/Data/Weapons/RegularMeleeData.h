/*
 * Extends the shared melee weapon record with a table of sweep settings, one entry for each
 * presentation level it lists.
 */
#pragma once

#include "Data/Weapons/MeleeWeaponData.h"
#include "Data/Weapons/PresentationWeaponLevel.h"
#include "Data/Weapons/RegularWeaponDataByLevel.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

struct RegularMeleeData : public MeleeWeaponData {
    platform::SerializableDictionary<PresentationWeaponLevel, RegularWeaponDataByLevel> regularDataByLevel;
};

}  // namespace quorvex
