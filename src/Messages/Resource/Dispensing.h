/*
 * Defines the dispense request, its reply and a separate message that reports a consumed trigger
 * by name.
 */
#pragma once

#include <memory>
#include <string>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/ResourceKey.h"

namespace quorvex {

// Answered and published by ResourceDispenserSystem.

struct ResourceDispenseRequest {
    std::shared_ptr<IResourceGroup> resourceGroup;
    bool deferred = false;
    std::string source;
};

struct ResourceDispenseResponse {
    // Holds completion handles by resource key, so a caller can look up the handle for one
    // resource.
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> completeHandles;
    std::shared_ptr<IResourceGroup> dispensedGroup;
};

struct ResourceTriggerConsumedMessage {
    std::string trigger;
};

}  // namespace quorvex
