#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The hub's popups that the gear popups open over themselves; each push ends when that popup has
// ended. A push left empty opens nothing.
struct HubPopupLauncher {
    using Push = std::function<platform::Task<>(platform::CancellationToken)>;

    Push settings;
    Push extraEnergy;
    Push quit;

    static platform::Task<> Open(const Push& push, platform::CancellationToken token) {
        if (push) co_await push(std::move(token));
    }
};

}  // namespace quorvex
