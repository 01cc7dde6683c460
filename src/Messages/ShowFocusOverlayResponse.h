/*
 * Pairs a task for showing the overlay with a hide function that returns nothing to await.
 */
#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace quorvex {

struct ShowFocusOverlayResponse {
    std::function<void()> hideFocusOverlayMethod;
    platform::Task<> showFocusTask;
};

}  // namespace quorvex
