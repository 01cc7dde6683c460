#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/Broker.h"

namespace platform {

// Makes IPublisher<T> and ISubscriber<T> resolvable in the scope and below; the nearest broker
// wins.
template <typename T>
void AddBroker(ContainerBuilder& builder) {
    builder.Register<Broker<T>>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<Broker<T>>(); })
        .template As<Broker<T>, IPublisher<T>>();
    builder
        .Register<ScopedSubscriber<T>>(Lifetime::Scoped,
                                       [](IObjectResolver& resolver) {
                                           return std::make_shared<ScopedSubscriber<T>>(resolver.Resolve<Broker<T>>());
                                       })
        .template As<ISubscriber<T>>();
}

}  // namespace platform
