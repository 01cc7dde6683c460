/*
 * Supplies the table that links a screen class, written as its full name with namespace, to the
 * configuration field holding its template; for example, "quorvex::StoreScreen" leads to
 * storeScreenPrefab. The names are plain strings, so the compiler does not notice when a screen
 * class is renamed and its row is not. The fields are member pointers, which it does check. The
 * array size is written by hand and must change with the number of rows.
 */
#include "Game/Screens/GameScreenSystem.h"

#include <array>

namespace quorvex {

namespace {

using C = GameScreenConfiguration;

// Matched by the exact class: a subclass of a listed class is not listed.
constexpr std::array<GameScreenSystem::Row, 28> ScreenTemplates{{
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

// The span does not own the rows; it stays valid because the table is a constant with static
// storage.
std::span<const GameScreenSystem::Row> GameScreenSystem::Rows() { return ScreenTemplates; }

}  // namespace quorvex
