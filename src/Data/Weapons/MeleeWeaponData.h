/*
 * Adds no fields to BaseWeaponData but gives melee weapons a type of their own.
 */
#pragma once

#include "Data/Weapons/BaseWeaponData.h"

namespace quorvex {

struct MeleeWeaponData : public BaseWeaponData {};

}  // namespace quorvex
