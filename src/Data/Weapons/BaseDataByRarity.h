/*
 * Holds a weapon's starting position and its rotation about Z for one rarity.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace quorvex {

struct BaseDataByRarity {
    platform::Vector3 initialWeaponPosition;
    float initialZWeaponRotation = 0;
};

}  // namespace quorvex
