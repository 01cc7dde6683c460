/*
 * Wraps the sweep settings that one weapon level uses.
 */
#pragma once

#include "Data/Weapons/SweepData.h"

namespace quorvex {

struct RegularWeaponDataByLevel {
    SweepData sweepData;
};

}  // namespace quorvex
