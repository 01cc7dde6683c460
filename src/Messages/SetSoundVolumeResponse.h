/*
 * Returns a task for the volume change and the earlier volume, which lets a caller restore it.
 */
#pragma once

#include <cstdint>

#include "platform/tasks/Task.h"

namespace quorvex {

struct SetSoundVolumeResponse {
    platform::Task<> setSoundVolumeTask;
    float previousVolume = 0;
};

}  // namespace quorvex
