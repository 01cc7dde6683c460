/*
 * Declares the service that owns the path from the proxy's events to the published lifetime
 * messages. Its dependencies arrive in the constructor, but nothing is created or followed until
 * Initialize runs.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "App/Lifetime/ILifetimeService.h"
#include "App/Lifetime/LifetimeEngineProxy.h"
#include "Game/TimeSystem/ITimeWatcher.h"
#include "Messages/App/Lifetime.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

class LifetimeService final : public ILifetimeService {
public:
    LifetimeService(std::shared_ptr<ITimingService> timingService,
                    std::shared_ptr<platform::IPublisher<AppLifetimeEventMessage>> eventPublisher,
                    std::shared_ptr<ITimeWatcher> timeWatcher = nullptr);

    // Once: makes the persistent proxy object and follows its events for the rest of the process.
    void Initialize() override;

    // Refers to the object made by Initialize, which carries the proxy component.
    platform::GameObject* proxyObject() const { return _proxyObject.Get(); }

private:
    void Publish(AppLifetimeEvent evt);

    std::shared_ptr<ITimingService> _timingService;
    std::shared_ptr<platform::IPublisher<AppLifetimeEventMessage>> _eventPublisher;
    // May be null; it is only passed on to the proxy, which checks it.
    std::shared_ptr<ITimeWatcher> _timeWatcher;
    platform::ObjectRef<platform::GameObject> _proxyObject;
    // Keeps the three proxy subscriptions together for as long as the service exists.
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace quorvex
