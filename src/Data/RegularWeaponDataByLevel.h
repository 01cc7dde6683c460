/*
 * Wraps the sweep data that RegularMeleeData stores under one weapon level.
 */
#pragma once

#include "Data/SweepData.h"

namespace quorvex {

struct RegularWeaponDataByLevel {
    SweepData sweepData;
};

}  // namespace quorvex
