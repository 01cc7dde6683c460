#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// One step of the application flow that AppManager runs; the step is over when the task ends.
class IAppState {
public:
    virtual ~IAppState() = default;
    virtual platform::Task<> Execute(platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
