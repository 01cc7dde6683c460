/*
 * Supplies the table that ties each in-level screen class, by its qualified name, to the
 * configuration member holding its template. The base ConfiguredScreenSystem takes this class as a
 * template parameter, and Rows is the static function that exposes the table. Storing member
 * pointers rather than the templates themselves lets the table be a compile-time constant,
 * independent of any one configuration object.
 */
#include "Level/Screens/QuorvexScreenSystem.h"

#include <array>

namespace quorvex {

namespace {

using C = QuorvexScreenConfiguration;

// The locators template is not a screen and has no row. Matched by the exact class.
constexpr std::array<QuorvexScreenSystem::Row, 17> ScreenTemplates{{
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

// The span refers to an array with static storage, so it stays valid for the whole program and
// copies no rows.
std::span<const QuorvexScreenSystem::Row> QuorvexScreenSystem::Rows() { return ScreenTemplates; }

}  // namespace quorvex
