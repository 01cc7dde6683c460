#include "platform/web/DeliveryHook.h"

#include "platform/runtime/Runtime.h"

namespace platform {

DeliveryHook::Sentinel::~Sentinel() {
    if (auto c = callbacks.lock(); c && c->runtimeGone) c->runtimeGone();
}

DeliveryHook::DeliveryHook(std::function<void()> poll, std::function<void()> runtimeGone)
    : _callbacks(std::make_shared<Callbacks>(Callbacks{std::move(poll), std::move(runtimeGone)})) {}

DeliveryHook::~DeliveryHook() {
    // The sentinel outlives us inside the runtime's hook list; it must not call back into us.
    _callbacks.reset();
    _subscription.Dispose();
}

void DeliveryHook::EnsureAttached() {
    if (!_attached.expired()) return;
    auto sentinel = std::make_shared<Sentinel>();
    sentinel->callbacks = _callbacks;
    _attached = sentinel;
    _subscription = Runtime::Current().AddFrameHook(FrameHook::Deliveries, [sentinel] {
        if (auto c = sentinel->callbacks.lock(); c && c->poll) c->poll();
    });
}

}  // namespace platform
