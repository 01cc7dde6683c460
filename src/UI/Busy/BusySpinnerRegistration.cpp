/*
 * Registers a factory that builds the single busy spinner system from the container's UI root
 * handler and the given configuration.
 */
#include "UI/Busy/BusySpinnerRegistration.h"

#include <memory>

#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterBusySpinnerSystem(platform::ContainerBuilder& builder, platform::ObjectRef<BusySpinnerConfiguration> configuration) {
    builder
        .Register<BusySpinnerSystem>(platform::Lifetime::Singleton,
                                     [configuration](platform::IObjectResolver& resolver) {
                                         // Checked inside the factory, so a missing configuration
                                         // or template throws when the spinner is resolved, not
                                         // while the container is being set up.
                                         if (configuration.IsNull() || !configuration->spinnerTemplate)
                                             throw platform::InvalidOperationException("The busy spinner configuration is missing");
                                         return std::make_shared<BusySpinnerSystem>(
                                             resolver.Resolve<BusySpinnerSystem::UIRootHandler>(), configuration);
                                     })
        .As<IBusySpinnerSystem>();
}

}  // namespace quorvex
