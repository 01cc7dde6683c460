#pragma once

#include "Rewards/ResourceDispenser/IResourceDispenserSystem.h"

namespace quorvex {

class ResourceDispenserHelper {
public:
    // Adds the addendum's handles; a key already held completes the held handle, then the new one.
    static void AppendCompleteHandles(CompleteHandleMap& target, const CompleteHandleMap& addendum);
};

}  // namespace quorvex
