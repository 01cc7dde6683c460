/*
 * Wraps the time interval that a wave carries as its spawn time.
 */
#pragma once

#include "Data/Level/TimeInterval.h"

namespace quorvex {

struct WaveData {
    TimeInterval spawnTime;
};

}  // namespace quorvex
