/*
 * Registers a single transition service per container behind its two request handler interfaces.
 * The factory captures the configuration by value, so the reference outlives this call.
 */
#include "UI/Transitions/ScopeTransitionRegistration.h"

#include <memory>

#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterScopeTransitionService(platform::ContainerBuilder& builder,
                                    platform::ObjectRef<ScopeTransitionScreenConfiguration> configuration) {
    builder
        .Register<ScopeTransitionService>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                // Checked when the service is built, so registering without a configuration does
                // not fail by itself. The service dereferences the configuration on each screen
                // request without a check of its own.
                if (configuration.IsNull()) throw platform::InvalidOperationException("The transition screen configuration is missing");
                return std::make_shared<ScopeTransitionService>(
                    configuration, resolver.Resolve<IUIRootService>(),
                    resolver.TryResolve<ITransitionable::SoundHandler>(),
                    resolver.TryResolve<platform::ISubscriber<AppLifetimeEventMessage>>());
            })
        .As<platform::IRequestHandler<TransitionScreenRequest, TransitionScreenResponse>,
            platform::IRequestHandler<TransitionTimerRequest, TransitionTimerResponse>>();
}

}  // namespace quorvex
