/*
 * Gives the container a factory that assembles the tooltip system from the configuration and the
 * services it can resolve.
 */
#include "UI/Tooltips/GameTooltipRegistration.h"

#include <memory>

#include "UI/Tooltips/GameTooltipSystem.h"
#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterGameTooltipSystem(platform::ContainerBuilder& builder,
                               platform::ObjectRef<GameTooltipConfiguration> configuration) {
    builder
        .Register<GameTooltipSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                // Checked inside the factory, so the container can still be built without a
                // configuration and the error appears when the handler is first resolved.
                if (configuration.IsNull()) throw platform::InvalidOperationException("The tooltip configuration is missing");
                // Resolve is used for the one service the constructor cannot do without; the
                // TryResolve results may be empty and are passed on as they are.
                return std::make_shared<GameTooltipSystem>(
                    resolver.Resolve<IUIRootService>(), configuration,
                    resolver.TryResolve<ControllerDependencies::SoundHandler>(),
                    resolver.TryResolve<ControllerDependencies::LocalizationHandler>(),
                    resolver.TryResolve<GameTooltipSystem::ButtonSubscriber>(),
                    // Optional: without a presenter reward tooltips show no items.
                    resolver.TryResolve<ResourcePresentHandler>());
            })
        .As<platform::IRequestHandler<ShowTooltipRequest, ShowTooltipResponse>>();
}

}  // namespace quorvex
