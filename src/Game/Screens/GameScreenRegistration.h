#pragma once

#include <memory>

#include "Game/Screens/GameScreenConfiguration.h"
#include "UI/IUIRootService.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Registers the game scope's screen system as IScreenSystem (and as itself), built on first use
// and disposed with the scope. Its messaging references resolve from the scope and its parents;
// an absent one is skipped by the screens. The interface root comes from the root scope
// (RegisterUIRootService).
void RegisterGameScreenSystem(platform::ContainerBuilder& builder,
                              platform::ObjectRef<GameScreenConfiguration> configuration);

// Builds a configured screen system from its scope: the messaging references it finds (an absent
// one is skipped by the screens) and the interface root, which must be there.
template <typename System, typename Configuration>
std::shared_ptr<System> MakeScreenSystem(platform::ObjectRef<Configuration> configuration,
                                         platform::IObjectResolver& resolver) {
    return std::make_shared<System>(
        configuration, resolver.TryResolve<MenuScreen::ClickPublisher>(), resolver.TryResolve<MenuScreen::TogglePublisher>(),
        resolver.TryResolve<MenuScreen::PlaySoundHandler>(), resolver.TryResolve<MenuScreen::StopSoundHandler>(),
        resolver.TryResolve<MenuScreen::HapticHandler>(), resolver.TryResolve<MenuScreen::LocalizationHandler>(),
        resolver.TryResolve<MenuScreen::LanguageChangedSubscriber>(), resolver.Resolve<IUIRootService>());
}

}  // namespace quorvex
