#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Answered by StoreRateService.

struct RateUsRequest {
    platform::CancellationToken cancellationToken;
};

struct RateUsResponse {
    platform::Task<bool> sendStoreRateTask;
};

}  // namespace quorvex
