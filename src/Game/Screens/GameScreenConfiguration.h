/*
 * Holds the object references from which the game scope's screens are made. Rows in
 * GameScreenSystem.cpp pair these fields with screen class names through pointers to members, so
 * removing or renaming a field breaks that table at compile time, while a new field stays out of
 * the lookup until a row names it.
 */
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
// A declaration is enough here, since Fields is only taken by reference below.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The screen templates of the game scope, one per screen class.
class GameScreenConfiguration : public platform::DataAsset {
public:
    using Template = platform::ObjectRef<platform::GameObject>;

    Template storeScreenPrefab;
    Template settingScreenPrefab;
    // The table gives this one to quorvex::GenericRewardScreen.
    Template gameScreenResourceHud;
    Template extraEnergyScreenPrefab;
    Template metaFeatureUnlockScreenPrefab;
    Template termsAndPrivacyScreenPrefab;
    Template rateUsScreenPrefab;
    Template introCutsceneScreenPrefab;
    Template mapListScreenPrefab;
    Template rateUsGoodReviewScreen;
    Template rateUsBadReviewScreen;
    Template quitScreen;
    Template noInternetScreen;
    Template chaptersMapScreen;
    Template characterScreen;
    Template trialsScreen;
    Template trialsScreenInfo;
    Template evolveScreen;
    Template evolveOutOfResourceScreen;
    Template gearInfoScreen;
    Template secretsScreen;
    Template secretFoundScreen;
    Template mergeGearScreen;
    Template chooseFileSaveScreen;
    Template profileScreenPrefab;
    Template leaderboardScreenPrefab;
    Template patrolScreenPrefab;
    Template quickPatrolScreenPrefab;

    static void DescribeFields(platform::Fields<GameScreenConfiguration>& fields);
};

}  // namespace quorvex
