#pragma once

#include <exception>
#include <functional>

#include "platform/log/Log.h"

namespace platform {

// The one channel for failures that no caller observed. The app sets a single listener (its
// fatal-error capture); publishing is safe from any thread, the listener always runs on the main
// thread.
class UnobservedExceptions {
public:
    using Listener = std::function<void(const std::exception_ptr&)>;

    static void SetListener(Listener listener);
    static void Publish(const std::exception_ptr& error);

    // Cancellations are dropped unless this is set.
    static void SetPropagateOperationCanceled(bool value);
    static bool PropagateOperationCanceled();

    // How a failure is logged while no listener is set.
    static void SetUnobservedLogType(LogType type);

    // Back to the defaults: no listener, cancellations dropped, logged as exceptions.
    static void Reset();
};

}  // namespace platform
