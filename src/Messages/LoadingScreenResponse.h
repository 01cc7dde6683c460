/*
 * Gives the requester a task without a result value to wait on.
 */
#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct LoadingScreenResponse {
    platform::Task<> ScreenTask;
};

}  // namespace quorvex
