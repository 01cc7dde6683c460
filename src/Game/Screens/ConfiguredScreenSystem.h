#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "UI/Screens/ScreenSystem.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// A screen system whose templates are fields of one configuration asset, found through the
// derived system's table of (screen class, field) rows: TSelf::Rows(). Rows name classes by their
// full name, or by their registered name when TSelf::MATCHES_BY_NAME is true; TSelf::SCREEN_KIND,
// when given, names the system in the error for a class outside the table.
template <typename TSelf, typename TConfiguration>
class ConfiguredScreenSystem : public ScreenSystem {
public:
    struct Row {
        std::string_view screenClass;
        typename TConfiguration::Template TConfiguration::*field;
    };

    ConfiguredScreenSystem(platform::ObjectRef<TConfiguration> configuration,
                           std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher,
                           std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher,
                           std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler,
                           std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler,
                           std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler,
                           std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler,
                           std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber,
                           std::shared_ptr<IUIRootService> uiRootService)
        : ScreenSystem(std::move(clickPublisher), std::move(togglePublisher), std::move(playSoundHandler),
                       std::move(stopSoundHandler), std::move(uiRootService), std::move(localizationHandler),
                       std::move(languageChangedSubscriber), std::move(hapticFeedbackHandler)),
          _configuration(std::move(configuration)) {}

    // The configured template of the screen class with this name, whatever it carries; throws
    // KeyNotFoundException for a class outside the table (matched by the exact class).
    const platform::GameObject* TemplateOf(std::string_view screenClassFullName) const {
        for (const Row& row : TSelf::Rows()) {
            if (row.screenClass != screenClassFullName) continue;
            const TConfiguration* configuration = _configuration.Get();
            return configuration ? (configuration->*row.field).Get() : nullptr;
        }
        throw platform::KeyNotFoundException("Undefined " + std::string(Kind()) + " screen of type " + std::string(screenClassFullName));
    }

protected:
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override {
        if constexpr (requires { requires TSelf::MATCHES_BY_NAME; }) return TemplateOf(screenClass.name);
        return TemplateOf(screenClass.fullName);
    }

private:
    static constexpr std::string_view Kind() {
        if constexpr (requires { TSelf::SCREEN_KIND; }) return TSelf::SCREEN_KIND;
        return "game";
    }

    platform::ObjectRef<TConfiguration> _configuration;
};

}  // namespace quorvex
