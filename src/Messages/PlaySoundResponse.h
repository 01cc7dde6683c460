/*
 * Carries a task without a result value that tracks the playback request.
 */
#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct PlaySoundResponse {
    platform::Task<> playSoundTask;
};

}  // namespace quorvex
