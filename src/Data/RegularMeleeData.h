/*
 * Extends the melee weapon data with a table that gives the regular weapon data, and through it
 * the sweep data, for each presentation level.
 */
#pragma once

#include "Data/MeleeWeaponData.h"
#include "Data/PresentationWeaponLevel.h"
#include "Data/RegularWeaponDataByLevel.h"
#include "platform/core/SerializableDictionary.h"

namespace quorvex {

struct RegularMeleeData : public MeleeWeaponData {
    platform::SerializableDictionary<PresentationWeaponLevel, RegularWeaponDataByLevel> regularDataByLevel;
};

}  // namespace quorvex
