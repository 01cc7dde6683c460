/*
 * Hands the container a factory that builds the screen system through MakeScreenSystem, with one
 * singleton behind both registered types.
 */
#include "Game/Screens/GameScreenRegistration.h"

#include <memory>

#include "Game/Screens/GameScreenSystem.h"
#include "UI/IUIRootService.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterGameScreenSystem(platform::ContainerBuilder& builder,
                              platform::ObjectRef<GameScreenConfiguration> configuration) {
    // The lambda holds its own copy of configuration, because it runs after this function has
    // returned.
    builder
        .Register<GameScreenSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                return MakeScreenSystem<GameScreenSystem>(configuration, resolver);
            })
        .As<IScreenSystem, GameScreenSystem>();
}

}  // namespace quorvex
