#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "Metagame/Screens/MetagameScreenConfiguration.h"
#include "UI/Screens/ScreenSystem.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The hub scope's screen system: the heads-up displays, the van, the crate screens and the first
// match's power-up reward, each class with its template in MetagameScreenConfiguration. Every
// other hub screen comes from the game scope's system.
class MetagameScreenSystem final : public ScreenSystem {
public:
    struct Row {
        // The class's own name (ScreenClass::name), matched exactly: a subclass is not listed.
        std::string_view screenClass;
        MetagameScreenConfiguration::Template MetagameScreenConfiguration::*field;
    };

    MetagameScreenSystem(platform::ObjectRef<MetagameScreenConfiguration> config,
                         std::shared_ptr<MenuScreen::ClickPublisher> clickPublisher,
                         std::shared_ptr<MenuScreen::TogglePublisher> togglePublisher,
                         std::shared_ptr<MenuScreen::PlaySoundHandler> playSoundHandler,
                         std::shared_ptr<MenuScreen::StopSoundHandler> stopSoundHandler,
                         std::shared_ptr<MenuScreen::HapticHandler> hapticFeedbackHandler,
                         std::shared_ptr<MenuScreen::LocalizationHandler> localizationHandler,
                         std::shared_ptr<MenuScreen::LanguageChangedSubscriber> languageChangedSubscriber,
                         std::shared_ptr<IUIRootService> uiRootService);

    static std::span<const Row> Rows();

protected:
    // Throws KeyNotFoundException "Undefined metagame screen of type <name>" for a class outside
    // the table, before anything is made.
    const platform::GameObject* GetPrefabFromConfig(const ScreenClass& screenClass) override;

private:
    platform::ObjectRef<MetagameScreenConfiguration> _config;
};

}  // namespace quorvex
