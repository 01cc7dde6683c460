#pragma once

#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Live-operations events: start-up waits for their first processing and transitions.
class ISellXSystem {
public:
    virtual ~ISellXSystem() = default;
    virtual platform::Task<> WaitForAvailableSellXEventsProcessing(std::vector<std::string> eventTypeFilter,
                                                                   platform::CancellationToken token) = 0;
    virtual platform::Task<> ProcessTransitions(std::vector<std::string> eventTypeFilter, platform::CancellationToken token) = 0;
    // True when a campaign event has a transition waiting.
    virtual bool HasPendingTransitions() = 0;
    // One lifecycle pass over the campaigns.
    virtual void ProcessLifecycle(bool bypassEndCondition) = 0;
};

}  // namespace quorvex
