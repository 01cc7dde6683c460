#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

// Answered by TimeSystem.

struct GetTimeRequest {
    platform::DateTimeKind kind{};
};

struct GetTimeResponse {
    platform::DateTime time;
};

}  // namespace quorvex
