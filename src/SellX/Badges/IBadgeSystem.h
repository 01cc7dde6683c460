#pragma once

#include "Data/SellXEventScopeId.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The live-operations badges on the hub's buttons.
class IBadgeSystem {
public:
    virtual ~IBadgeSystem() = default;
    virtual void HideAllImmediate() = 0;
    virtual void ShowAllImmediate() = 0;
    // Complete when every badge has played its show or hide animation; at once without badges.
    virtual platform::Task<> ShowAllAnimated(platform::CancellationToken token) = 0;
    virtual platform::Task<> HideAllAnimated(platform::CancellationToken token) = 0;
    // The scope id of the next badge tapped.
    virtual platform::Task<SellXEventScopeId> GetBadgeClick(platform::CancellationToken token) = 0;
};

}  // namespace quorvex
