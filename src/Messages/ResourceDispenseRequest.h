/*
 * Asks for a shared resource group to be dispensed, not deferred unless the caller sets the flag.
 */
#pragma once

#include <memory>
#include <string>

#include "Contracts/IResourceGroup.h"

namespace quorvex {

// Answered by ResourceDispenserSystem.
struct ResourceDispenseRequest {
    std::shared_ptr<IResourceGroup> resourceGroup;
    bool deferred = false;
    std::string source;
};

}  // namespace quorvex
