/*
 * Returns the transition as a task, so the caller can await its end.
 */
#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct TransitionScreenResponse {
    platform::Task<> transitionTask;
};

}  // namespace quorvex
