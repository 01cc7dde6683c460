#pragma once

#include "platform/tasks/CancellationToken.h"

namespace quorvex {

struct HideFocusOverlayRequest {
    platform::CancellationToken externalCancellation;
};

}  // namespace quorvex
