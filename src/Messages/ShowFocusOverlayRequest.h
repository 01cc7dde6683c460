/*
 * Lists the canvases to focus, each as an object reference paired with a flag, and carries a token
 * for cancelling from outside.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/ui/Canvas.h"

namespace quorvex {

struct ShowFocusOverlayRequest {
    // Each canvas with its flag.
    std::vector<std::pair<platform::ObjectRef<platform::Canvas>, bool>> objectsToFocus;
    platform::CancellationToken externalCancellation;
};

}  // namespace quorvex
