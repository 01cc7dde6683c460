/*
 * Holds the muzzle and flash positions and the bullet settings of one rarity.
 */
#pragma once

#include "Data/Weapons/BulletData.h"
#include "platform/math/Vector3.h"

namespace quorvex {

struct RangedDataByRarity {
    platform::Vector3 muzzlePosition;
    platform::Vector3 flashPosition;
    BulletData bulletData;
};

}  // namespace quorvex
