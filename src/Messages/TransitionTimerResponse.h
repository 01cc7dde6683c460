/*
 * Returns the elapsed time with flags for a valid and an interrupted measurement.
 */
#pragma once

#include "platform/compat/TimeSpan.h"

namespace quorvex {

struct TransitionTimerResponse {
    bool valid = false;
    bool interrupted = false;
    platform::TimeSpan elapsed;
};

}  // namespace quorvex
