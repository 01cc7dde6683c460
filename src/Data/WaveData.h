/*
 * Holds the settings of one wave, which is its spawn time.
 */
#pragma once

#include "Data/TimeInterval.h"

namespace quorvex {

struct WaveData {
    TimeInterval spawnTime;
};

}  // namespace quorvex
