#pragma once

#include "platform/tasks/Task.h"

namespace quorvex {

struct HideFocusOverlayResponse {
    platform::Task<> hideFocusTask;
};

}  // namespace quorvex
