/*
 * Shows and hides a focus overlay through two request and response pairs. Hiding is possible
 * through the function that the show response returns, or through the separate hide request.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace quorvex {

// Answered by FocusOverlaySystem.

struct ShowFocusOverlayRequest {
    // Each canvas with its flag.
    std::vector<std::pair<platform::ObjectRef<platform::Canvas>, bool>> objectsToFocus;
    platform::CancellationToken externalCancellation;
};

struct ShowFocusOverlayResponse {
    // Gives no task back; use HideFocusOverlayRequest where the end of hiding must be awaited.
    std::function<void()> hideFocusOverlayMethod;
    platform::Task<> showFocusTask;
};

struct HideFocusOverlayRequest {
    platform::CancellationToken externalCancellation;
};

struct HideFocusOverlayResponse {
    platform::Task<> hideFocusTask;
};

}  // namespace quorvex
