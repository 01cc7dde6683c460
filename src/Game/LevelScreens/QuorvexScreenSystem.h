#pragma once

#include <memory>
#include <string_view>

#include "Game/LevelScreens/QuorvexScreenConfiguration.h"
#include "UI/Screens/ScreenSystem.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The level scope's screen system: the heads-up display and every in-level overlay, each class
// with its template in QuorvexScreenConfiguration.
class QuorvexScreenSystem final : public ScreenSystem {
public:
    QuorvexScreenSystem(platform::ObjectRef<QuorvexScreenConfiguration> configuration,
                        std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher,
                        std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher,
                        std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler,
                        std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler,
                        std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler,
                        std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler,
                        std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber,
                        std::shared_ptr<IUIRootService> uiRootService);

    // The configured template of the screen class with this full name, whatever it carries;
    // throws KeyNotFoundException for a class outside the level's table.
    const platform::GameObject* TemplateOf(std::string_view screenClassFullName) const;

protected:
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override;

private:
    platform::ObjectRef<QuorvexScreenConfiguration> _config;
};

}  // namespace quorvex
