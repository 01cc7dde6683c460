/*
 * Merges one map of completion handles into another without dropping a handle when both hold the
 * same key.
 */
#include "Rewards/ResourceDispenser/ResourceDispenserHelper.h"

#include "Contracts/ChainedCompleteHandle.h"

namespace quorvex {

void ResourceDispenserHelper::AppendCompleteHandles(CompleteHandleMap& target, const CompleteHandleMap& addendum) {
    for (const auto& [key, handle] : addendum) {
        auto held = target.find(key);
        if (held == target.end()) {
            target[key] = handle;
            continue;
        }
        // Chains nest: for a third handle, the chain already held becomes the first link of a new
        // one.
        auto chained = std::make_shared<ChainedCompleteHandle>();
        chained->AddCompleteHandle(held->second);
        chained->AddCompleteHandle(handle);
        held->second = chained;
    }
}

}  // namespace quorvex
