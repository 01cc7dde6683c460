#include "Game/Screens/GameScreenSystem.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace {

struct ScreenTemplateField {
    std::string_view screenClass;
    GameScreenConfiguration::Template GameScreenConfiguration::*field;
};

using C = GameScreenConfiguration;

// Matched by the exact class: a subclass of a listed class is not listed.
constexpr std::array<ScreenTemplateField, 28> ScreenTemplates{{
    {"quorvex::SettingsScreen", &C::settingScreenPrefab},
    {"quorvex::StoreScreen", &C::storeScreenPrefab},
    {"quorvex::GenericRewardScreen", &C::gameScreenResourceHud},
    {"quorvex::ExtraEnergyScreen", &C::extraEnergyScreenPrefab},
    {"quorvex::MetaFeatureUnlockScreen", &C::metaFeatureUnlockScreenPrefab},
    {"quorvex::TermsAndPrivacyScreen", &C::termsAndPrivacyScreenPrefab},
    {"quorvex::RateUsScreen", &C::rateUsScreenPrefab},
    {"quorvex::IntroCutsceneScreen", &C::introCutsceneScreenPrefab},
    {"quorvex::MapsListScreen", &C::mapListScreenPrefab},
    {"quorvex::RateUsGoodReviewScreen", &C::rateUsGoodReviewScreen},
    {"quorvex::RateUsBadReviewScreen", &C::rateUsBadReviewScreen},
    {"quorvex::QuitScreen", &C::quitScreen},
    {"quorvex::NoInternetScreen", &C::noInternetScreen},
    {"quorvex::ChaptersMapScreen", &C::chaptersMapScreen},
    {"quorvex::CharacterScreen", &C::characterScreen},
    {"quorvex::TrialsScreen", &C::trialsScreen},
    {"quorvex::TrialsScreenInfo", &C::trialsScreenInfo},
    {"quorvex::EvolveScreen", &C::evolveScreen},
    {"quorvex::EvolveOutOfResource", &C::evolveOutOfResourceScreen},
    {"quorvex::GearInfoScreen", &C::gearInfoScreen},
    {"quorvex::SecretsScreen", &C::secretsScreen},
    {"quorvex::SecretFoundScreen", &C::secretFoundScreen},
    {"quorvex::MergeGearScreen", &C::mergeGearScreen},
    {"quorvex::ChooseFileSaveScreen", &C::chooseFileSaveScreen},
    {"quorvex::ProfileScreen", &C::profileScreenPrefab},
    {"quorvex::LeaderboardScreen", &C::leaderboardScreenPrefab},
    {"quorvex::PatrolScreen", &C::patrolScreenPrefab},
    {"quorvex::QuickPatrolScreen", &C::quickPatrolScreenPrefab},
}};

}  // namespace

GameScreenSystem::GameScreenSystem(platform::ObjectRef<GameScreenConfiguration> configuration,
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

const platform::GameObject* GameScreenSystem::TemplateOf(std::string_view screenClassFullName) const {
    for (const auto& entry : ScreenTemplates) {
        if (entry.screenClass != screenClassFullName) continue;
        const GameScreenConfiguration* configuration = _configuration.Get();
        return configuration ? (configuration->*entry.field).Get() : nullptr;
    }
    throw platform::KeyNotFoundException("Undefined game screen of type " + std::string(screenClassFullName));
}

const platform::GameObject* GameScreenSystem::GetPrefabFromConfig(const ScreenClass& screenClass) {
    return TemplateOf(screenClass.fullName);
}

}  // namespace quorvex
