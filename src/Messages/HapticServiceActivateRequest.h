#pragma once

#include <cstdint>

#include "Data/HapticFeedbackData.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by HapticService.
struct HapticServiceActivateRequest {
    HapticFeedbackData::ActionsUsingHaptic action{};
    float delay = 0;
    platform::CancellationToken cancellationToken;
};

}  // namespace quorvex
