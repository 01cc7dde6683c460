/*
 * Holds how a bat pushes its targets back at one level.
 */
#pragma once

#include "Data/Weapons/PushBackData.h"

namespace quorvex {

struct BatWeaponDataByLevel {
    PushBackData pushBackData;
};

}  // namespace quorvex
