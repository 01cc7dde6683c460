#pragma once

#include <cstdint>

#include "platform/tasks/CancellationToken.h"

#include "Data/HapticFeedbackData.h"

namespace quorvex {

// Answered by HapticService.

struct HapticServiceActivateRequest {
    HapticFeedbackData::ActionsUsingHaptic action{};
    float delay = 0;
    platform::CancellationToken cancellationToken;
};

struct HapticServiceActivateResponse {};

}  // namespace quorvex
