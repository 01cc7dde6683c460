#pragma once

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by StoreRateService.
struct RateUsRequest {
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex
