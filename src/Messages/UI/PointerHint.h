/*
 * Asks for a pointer hint at a locator and returns the means to follow and end it.
 */
#pragma once

#include <functional>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/PointerHintType.h"

namespace quorvex {

// Answered by GamePointerHintSystem.

struct ShowPointerHintRequest {
    PointerHintType hintType{};
    platform::ObjectRef<platform::Transform> locator;
    bool isTargetPositionInCanvas = false;
    // Lets the caller cancel from outside, without holding the hide function of the response.
    platform::CancellationToken externalCancellationToken;
    bool showWithoutParams = false;
};

struct ShowPointerHintResponse {
    // Call it to hide the hint, then await the returned task to know when the hiding has finished.
    std::function<platform::Task<>()> hidePointerHintMethod;
    platform::Task<> showTask;
};

}  // namespace quorvex
