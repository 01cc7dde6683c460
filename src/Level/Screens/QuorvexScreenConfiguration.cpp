/*
 * Lists the template fields of the level's screen configuration for the platform's field
 * description and registers the type. There is no logic here: the header declares the fields, and
 * the chain below gives each one a name next to its member pointer.
 */
#include "Level/Screens/QuorvexScreenConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void QuorvexScreenConfiguration::DescribeFields(platform::Fields<QuorvexScreenConfiguration>& fields) {
    using C = QuorvexScreenConfiguration;
    // Every string equals its member's name. The compiler does not check the two against each
    // other, so renaming a member means changing its string by hand.
    fields.Add("pauseScreen", &C::pauseScreen)
        .Add("hudScreen", &C::hudScreen)
        .Add("quorvexScreenLocatorsController", &C::quorvexScreenLocatorsController)
        .Add("powerupSelectionScreen", &C::powerupSelectionScreen)
        .Add("winLevelScreen", &C::winLevelScreen)
        .Add("defeatLevelScreen", &C::defeatLevelScreen)
        .Add("luckyChestScreen", &C::luckyChestScreen)
        .Add("luckyChestPowerupsScreen", &C::luckyChestPowerupsScreen)
        .Add("chapterProgressScreen", &C::chapterProgressScreen)
        .Add("welcomeToQuorvexScreen", &C::welcomeToQuorvexScreen)
        .Add("reviveScreen", &C::reviveScreen)
        .Add("heartbeatWarningScreen", &C::heartbeatWarningScreen)
        .Add("quorvexEnemyIntroScreen", &C::quorvexEnemyIntroScreen)
        .Add("ftueMessageScreen", &C::ftueMessageScreen)
        .Add("deathComicScreen", &C::deathComicScreen)
        .Add("winComicScreen", &C::winComicScreen)
        .Add("winComicScreen4", &C::winComicScreen4)
        .Add("raidsLockedPowerupChoiceScreen", &C::raidsLockedPowerupChoiceScreen);
}

PLATFORM_REGISTER_TYPE(QuorvexScreenConfiguration)

}  // namespace quorvex
