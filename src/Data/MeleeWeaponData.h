/*
 * Gives melee weapons a type of their own while adding no members to the base weapon data.
 */
#pragma once

#include "Data/BaseWeaponData.h"

namespace quorvex {

struct MeleeWeaponData : public BaseWeaponData {};

}  // namespace quorvex
