/*
 * Binds the members of the screen configuration to the names they go by in the platform's field
 * description, then registers the type. Each entry pairs a text name with a pointer to a member,
 * so the platform can reach the member without knowing the class layout. Nothing is loaded or
 * checked here.
 */
#include "Game/Screens/GameScreenConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// Works on the class, not on an object: pointers to members say where a value belongs, and an
// instance is supplied only when one is used.
void GameScreenConfiguration::DescribeFields(platform::Fields<GameScreenConfiguration>& fields) {
    // Every name here is spelled exactly like its member, including the uneven use of the "Prefab"
    // ending: "storeScreenPrefab" has it, "quitScreen" does not. The compiler checks the member
    // pointer but not the text, so renaming a member forces a change to the pointer while an
    // outdated string still compiles. Change a string only together with the content that uses it.
    fields.Add("storeScreenPrefab", &GameScreenConfiguration::storeScreenPrefab)
        .Add("settingScreenPrefab", &GameScreenConfiguration::settingScreenPrefab)
        .Add("gameScreenResourceHud", &GameScreenConfiguration::gameScreenResourceHud)
        .Add("extraEnergyScreenPrefab", &GameScreenConfiguration::extraEnergyScreenPrefab)
        .Add("metaFeatureUnlockScreenPrefab", &GameScreenConfiguration::metaFeatureUnlockScreenPrefab)
        .Add("termsAndPrivacyScreenPrefab", &GameScreenConfiguration::termsAndPrivacyScreenPrefab)
        .Add("rateUsScreenPrefab", &GameScreenConfiguration::rateUsScreenPrefab)
        .Add("introCutsceneScreenPrefab", &GameScreenConfiguration::introCutsceneScreenPrefab)
        .Add("mapListScreenPrefab", &GameScreenConfiguration::mapListScreenPrefab)
        .Add("rateUsGoodReviewScreen", &GameScreenConfiguration::rateUsGoodReviewScreen)
        .Add("rateUsBadReviewScreen", &GameScreenConfiguration::rateUsBadReviewScreen)
        .Add("quitScreen", &GameScreenConfiguration::quitScreen)
        .Add("noInternetScreen", &GameScreenConfiguration::noInternetScreen)
        .Add("chaptersMapScreen", &GameScreenConfiguration::chaptersMapScreen)
        .Add("characterScreen", &GameScreenConfiguration::characterScreen)
        .Add("trialsScreen", &GameScreenConfiguration::trialsScreen)
        .Add("trialsScreenInfo", &GameScreenConfiguration::trialsScreenInfo)
        .Add("evolveScreen", &GameScreenConfiguration::evolveScreen)
        .Add("evolveOutOfResourceScreen", &GameScreenConfiguration::evolveOutOfResourceScreen)
        .Add("gearInfoScreen", &GameScreenConfiguration::gearInfoScreen)
        .Add("secretsScreen", &GameScreenConfiguration::secretsScreen)
        .Add("secretFoundScreen", &GameScreenConfiguration::secretFoundScreen)
        .Add("mergeGearScreen", &GameScreenConfiguration::mergeGearScreen)
        .Add("chooseFileSaveScreen", &GameScreenConfiguration::chooseFileSaveScreen)
        .Add("profileScreenPrefab", &GameScreenConfiguration::profileScreenPrefab)
        .Add("leaderboardScreenPrefab", &GameScreenConfiguration::leaderboardScreenPrefab)
        .Add("patrolScreenPrefab", &GameScreenConfiguration::patrolScreenPrefab)
        .Add("quickPatrolScreenPrefab", &GameScreenConfiguration::quickPatrolScreenPrefab);
}

// Stays inside the namespace because it names the class without qualification.
PLATFORM_REGISTER_TYPE(GameScreenConfiguration)

}  // namespace quorvex
