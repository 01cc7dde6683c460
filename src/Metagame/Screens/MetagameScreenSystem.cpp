/*
 * Finds the template for a hub screen by looking up the class name in a fixed table and reading
 * the matching field of the configuration. The base ScreenSystem receives the shared services, so
 * the class itself keeps just the configuration reference.
 */
#include "Metagame/Screens/MetagameScreenSystem.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace {

using C = MetagameScreenConfiguration;

// Each row ties a class name to a pointer to the configuration member with its template. The size
// is written out: an eighth row does not compile until the 7 is raised, while a removed row would
// leave an entry with an empty name and a null member pointer.
constexpr std::array<MetagameScreenSystem::Row, 7> MetaScreenTemplates{{
    {"MetagameHudScreen", &C::hudScreen},
    {"BottomHudScreen", &C::bottomHudScreen},
    {"MetagameResourceHudScreen", &C::resourceHudScreen},
    {"VanScreen", &C::vanScreen},
    {"SilverCrateScreen", &C::silverCrateScreen},
    {"GoldenCrateScreen", &C::goldenCrateScreen},
    {"PowerupsRewardFtueScreen", &C::powerupsRewardFtueScreen},
}};

}  // namespace

// The base takes its arguments in another order than this constructor: the UI root service comes
// fifth and the haptic handler last.
MetagameScreenSystem::MetagameScreenSystem(platform::ObjectRef<MetagameScreenConfiguration> config,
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
      _config(std::move(config)) {}

// The span points into a table with static storage, so it stays valid for the whole run.
std::span<const MetagameScreenSystem::Row> MetagameScreenSystem::Rows() { return MetaScreenTemplates; }

const platform::GameObject* MetagameScreenSystem::GetPrefabFromConfig(const ScreenClass& screenClass) {
    for (const Row& row : MetaScreenTemplates) {
        if (row.screenClass != screenClass.name) continue;
        // The name is matched first, so an unlisted class throws even when the configuration is
        // gone. For a listed class, a missing configuration gives null instead of an exception.
        const MetagameScreenConfiguration* config = _config.Get();
        return config ? (config->*row.field).Get() : nullptr;
    }
    throw platform::KeyNotFoundException("Undefined metagame screen of type " + screenClass.name);
}

}  // namespace quorvex
