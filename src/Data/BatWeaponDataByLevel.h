/*
 * Holds what one level of the bat sets, its push-back.
 */
#pragma once

#include "Data/PushBackData.h"

namespace quorvex {

struct BatWeaponDataByLevel {
    PushBackData pushBackData;
};

}  // namespace quorvex
