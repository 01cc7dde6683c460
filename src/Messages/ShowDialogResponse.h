/*
 * Returns a task that yields the dialog's integer result, and a function that hides the dialog.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tasks/Task.h"

namespace quorvex {

struct ShowDialogResponse {
    platform::Task<int32_t> resultTask;
    std::function<void()> hideDialogMethod;
};

}  // namespace quorvex
