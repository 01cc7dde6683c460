/*
 * Groups the height, scale and speed of one melee sweep.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace quorvex {

struct SweepData {
    float sweepYPosition = 0;
    platform::Vector3 sweepScale;
    float sweepSpeed = 0;
};

}  // namespace quorvex
