/*
 * Limits the lightning by number of enemies and by distance.
 */
#pragma once

#include <cstdint>

namespace quorvex {

struct HammerWeaponDataByLevel {
    int32_t maxEnemiesToBeElectrocuted = 0;
    float maxLightningDistance = 0;
};

}  // namespace quorvex
