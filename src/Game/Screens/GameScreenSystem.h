#pragma once

#include <memory>
#include <string_view>

#include "Game/Screens/GameScreenConfiguration.h"
#include "UI/Screens/ScreenSystem.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The screen system of the game scope: the game layer's full-screen menus, each class with its
// template in GameScreenConfiguration. The level and the hub have systems of their own.
class GameScreenSystem final : public ScreenSystem {
public:
    GameScreenSystem(platform::ObjectRef<GameScreenConfiguration> configuration,
                     std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher,
                     std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher,
                     std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler,
                     std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler,
                     std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler,
                     std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler,
                     std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber,
                     std::shared_ptr<IUIRootService> uiRootService);

    // The configured template of the screen class with this full name, whatever it carries;
    // throws KeyNotFoundException for a class outside the game scope's table.
    const platform::GameObject* TemplateOf(std::string_view screenClassFullName) const;

protected:
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override;

private:
    platform::ObjectRef<GameScreenConfiguration> _configuration;
};

}  // namespace quorvex
