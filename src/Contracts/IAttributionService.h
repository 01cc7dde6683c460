#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The attribution kit behind the game's attribution events; the loading state starts it in the
// background.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual platform::Task<> Initialize(platform::CancellationToken token) = 0;
};

}  // namespace quorvex
