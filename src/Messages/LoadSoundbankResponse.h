/*
 * Wraps a task without a result value, so awaiting it signals completion only.
 */
#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct LoadSoundbankResponse {
    platform::Task<> LoadSoundbankTask;
};

}  // namespace quorvex
