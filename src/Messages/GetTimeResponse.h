#pragma once

#include "platform/compat/DateTime.h"

namespace quorvex {

struct GetTimeResponse {
    platform::DateTime time;
};

}  // namespace quorvex
