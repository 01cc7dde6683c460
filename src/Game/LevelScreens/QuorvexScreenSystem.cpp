/*
 * Finds the configured template for a screen class by its full name. The constructor gives the
 * shared services to the base ScreenSystem and keeps only the configuration; GetPrefabFromConfig,
 * the override the base declares, and the public TemplateOf both end in one lookup over a constant
 * table. A name outside the table throws, while a known name with no configuration or no template
 * yields null. A new screen therefore needs a configuration field and a table row.
 */
#include "Game/LevelScreens/QuorvexScreenSystem.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace {

// Pairs a class name with a pointer to a configuration member, not with a template. The table can
// thus be a compile-time constant and still be applied to whichever configuration object is live
// at the lookup.
struct ScreenTemplateField {
    std::string_view screenClass;
    QuorvexScreenConfiguration::Template QuorvexScreenConfiguration::*field;
};

using C = QuorvexScreenConfiguration;

// The locators template is not a screen and has no row. Matched by the exact class.
constexpr std::array<ScreenTemplateField, 17> ScreenTemplates{{
    {"quorvex::QuorvexPauseScreen", &C::pauseScreen},
    {"quorvex::QuorvexHudScreen", &C::hudScreen},
    {"quorvex::QuorvexPowerupSelectionScreen", &C::powerupSelectionScreen},
    {"quorvex::WinLevelScreen", &C::winLevelScreen},
    {"quorvex::QuorvexDefeatLevelScreen", &C::defeatLevelScreen},
    {"quorvex::QuorvexLuckyChestScreen", &C::luckyChestScreen},
    {"quorvex::QuorvexLuckyChestPowerupsScreen", &C::luckyChestPowerupsScreen},
    {"quorvex::ChapterProgressScreen", &C::chapterProgressScreen},
    {"quorvex::WelcomeToQuorvexScreen", &C::welcomeToQuorvexScreen},
    {"quorvex::ReviveScreen", &C::reviveScreen},
    {"quorvex::QuorvexHeartbeatWarningScreen", &C::heartbeatWarningScreen},
    {"quorvex::QuorvexEnemyIntroScreen", &C::quorvexEnemyIntroScreen},
    {"quorvex::FtueMessageScreen", &C::ftueMessageScreen},
    {"quorvex::DeathComicScreen", &C::deathComicScreen},
    {"quorvex::WinComicScreen", &C::winComicScreen},
    {"quorvex::WinComicScreen4", &C::winComicScreen4},
    {"quorvex::RaidsLockedPowerupChoiceScreen", &C::raidsLockedPowerupChoiceScreen},
}};

}  // namespace

// The base takes its arguments in another order than this constructor: the root service comes
// before localization, and haptics move to the end.
QuorvexScreenSystem::QuorvexScreenSystem(platform::ObjectRef<QuorvexScreenConfiguration> configuration,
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
      _config(std::move(configuration)) {}

// Scans the rows in order. For "quorvex::ReviveScreen" it passes nine rows, stops at the tenth and
// reads reviveScreen from the configuration.
const platform::GameObject* QuorvexScreenSystem::TemplateOf(std::string_view screenClassFullName) const {
    for (const auto& entry : ScreenTemplates) {
        // The whole name is compared, so "quorvex::WinComicScreen" cannot pick up the row of
        // "quorvex::WinComicScreen4", and a name without its namespace matches nothing.
        if (entry.screenClass != screenClassFullName) continue;
        // Looked up anew on each call; a missing configuration gives null here instead of being
        // dereferenced.
        const QuorvexScreenConfiguration* configuration = _config.Get();
        return configuration ? (configuration->*entry.field).Get() : nullptr;
    }
    // Reached only when no row matched, which lets a caller tell an unknown class from a known one
    // whose template is unset.
    throw platform::KeyNotFoundException("Undefined game screen of type " + std::string(screenClassFullName));
}

// Only the full name of the class decides the template.
const platform::GameObject* QuorvexScreenSystem::GetPrefabFromConfig(const ScreenClass& screenClass) {
    return TemplateOf(screenClass.fullName);
}

}  // namespace quorvex
