#pragma once

#include <functional>

#include "Contracts/HubReferences.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The hub's popups that the gear popups open over themselves; each push ends when that popup has
// ended. A push left empty opens nothing.
struct HubPopupLauncher {
    using Push = std::function<platform::Task<>(platform::CancellationToken)>;
    // The extra-energy popup shows over the hub's displays that the gear popup was given.
    using PushOverHub = std::function<platform::Task<>(HubReferences, platform::CancellationToken)>;

    Push settings;
    PushOverHub extraEnergy;
    Push quit;

    static platform::Task<> Open(const Push& push, platform::CancellationToken token) {
        if (push) co_await push(std::move(token));
    }
    static platform::Task<> Open(const PushOverHub& push, HubReferences hub, platform::CancellationToken token) {
        if (push) co_await push(std::move(hub), std::move(token));
    }
};

}  // namespace quorvex
