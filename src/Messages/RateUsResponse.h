/*
 * Returns a task that yields a bool, so the outcome arrives asynchronously.
 */
#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct RateUsResponse {
    platform::Task<bool> sendStoreRateTask;
};

}  // namespace quorvex
