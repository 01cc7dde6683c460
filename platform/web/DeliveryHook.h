#pragma once

#include <functional>
#include <memory>

#include "platform/core/Subscription.h"

namespace platform {

// Runs a poll in the Deliveries step of whichever runtime is current when work starts. A runtime
// that shuts down takes the hook with it; the owner then hears runtimeGone (the coroutines that
// waited on it are already destroyed) and the next EnsureAttached joins the next runtime.
class DeliveryHook {
public:
    DeliveryHook(std::function<void()> poll, std::function<void()> runtimeGone);
    ~DeliveryHook();
    DeliveryHook(const DeliveryHook&) = delete;
    DeliveryHook& operator=(const DeliveryHook&) = delete;

    void EnsureAttached();

private:
    struct Callbacks {
        std::function<void()> poll;
        std::function<void()> runtimeGone;
    };
    struct Sentinel {
        std::weak_ptr<Callbacks> callbacks;
        ~Sentinel();
    };

    std::shared_ptr<Callbacks> _callbacks;
    std::weak_ptr<Sentinel> _attached;
    Subscription _subscription;
};

}  // namespace platform
