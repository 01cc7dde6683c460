/*
 * Holds the axe settings that change with weapon level.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace quorvex {

struct AxeWeaponDataByLevel {
    platform::Vector3 slashSize;
};

}  // namespace quorvex
