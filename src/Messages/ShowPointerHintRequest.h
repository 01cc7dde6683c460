/*
 * Asks for a pointer hint of a given type at a locator. The flags default to false, and the token
 * lets the caller cancel from outside.
 */
#pragma once

#include "Data/PointerHintType.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// Answered by GamePointerHintSystem.
struct ShowPointerHintRequest {
    PointerHintType hintType{};
    platform::ObjectRef<platform::Transform> locator;
    bool isTargetPositionInCanvas = false;
    platform::CancellationToken externalCancellationToken;
    bool showWithoutParams = false;
};

}  // namespace quorvex
