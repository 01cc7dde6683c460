/*
 * Wires the pointer-hint system into the container through a factory that runs on first
 * resolution. The factory holds the configuration reference by value and gathers the interface
 * root and the two optional handlers from the resolver.
 */
#include "UI/PointerHints/GamePointerHintRegistration.h"

#include <memory>

#include "UI/PointerHints/GamePointerHintSystem.h"
#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterGamePointerHintSystem(platform::ContainerBuilder& builder,
                                   platform::ObjectRef<GamePointerHintConfiguration> configuration) {
    builder
        .Register<GamePointerHintSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                // Tested before construction because the system's constructor dereferences the
                // configuration straight away.
                if (configuration.IsNull()) throw platform::InvalidOperationException("The pointer hint configuration is missing");
                return std::make_shared<GamePointerHintSystem>(
                    resolver.Resolve<IUIRootService>(), configuration,
                    resolver.TryResolve<GamePointerHintView::SoundHandler>(),
                    resolver.TryResolve<GamePointerHintSystem::LocalizationHandler>());
            })
        .As<platform::IRequestHandler<ShowPointerHintRequest, ShowPointerHintResponse>>();
}

}  // namespace quorvex
