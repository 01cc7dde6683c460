#include "Game/Screens/GameScreenRegistration.h"

#include <memory>

#include "Game/Screens/GameScreenSystem.h"
#include "UI/IUIRootService.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

void RegisterGameScreenSystem(platform::ContainerBuilder& builder,
                              platform::ObjectRef<GameScreenConfiguration> configuration) {
    builder
        .Register<GameScreenSystem>(
            platform::Lifetime::Singleton,
            [configuration](platform::IObjectResolver& resolver) {
                return std::make_shared<GameScreenSystem>(
                    configuration, resolver.TryResolve<MenuScreen::ClickPublisher>(),
                    resolver.TryResolve<MenuScreen::TogglePublisher>(),
                    resolver.TryResolve<MenuScreen::PlaySoundHandler>(),
                    resolver.TryResolve<MenuScreen::StopSoundHandler>(), resolver.TryResolve<MenuScreen::HapticHandler>(),
                    resolver.TryResolve<MenuScreen::LocalizationHandler>(),
                    resolver.TryResolve<MenuScreen::LanguageChangedSubscriber>(), resolver.Resolve<IUIRootService>());
            })
        .As<IScreenSystem, GameScreenSystem>();
}

}  // namespace quorvex
