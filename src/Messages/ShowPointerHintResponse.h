/*
 * Pairs a task for showing the hint with a hide function that returns its own task.
 */
#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace quorvex {

struct ShowPointerHintResponse {
    std::function<platform::Task<>()> hidePointerHintMethod;
    platform::Task<> showTask;
};

}  // namespace quorvex
