/*
 * Defines a data asset made only of references to game objects, one for each in-level screen and
 * one for the tooltip locators. QuorvexScreenSystem picks screen templates through pointers to
 * these members, so the class carries data and no lookup of its own.
 */
#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The templates of every screen shown inside a level, and of the tooltip locators.
class QuorvexScreenConfiguration : public platform::DataAsset {
public:
    using Template = platform::ObjectRef<platform::GameObject>;

    Template pauseScreen;
    Template hudScreen;
    Template quorvexScreenLocatorsController;
    Template powerupSelectionScreen;
    Template winLevelScreen;
    Template defeatLevelScreen;
    Template luckyChestScreen;
    Template luckyChestPowerupsScreen;
    Template chapterProgressScreen;
    Template welcomeToQuorvexScreen;
    Template reviveScreen;
    Template heartbeatWarningScreen;
    Template quorvexEnemyIntroScreen;
    Template ftueMessageScreen;
    Template deathComicScreen;
    Template winComicScreen;
    Template winComicScreen4;
    Template raidsLockedPowerupChoiceScreen;

    // The definition names every Template member above, so a new member needs an entry there and,
    // if it is a screen, a row in QuorvexScreenSystem as well.
    static void DescribeFields(platform::Fields<QuorvexScreenConfiguration>& fields);
};

}  // namespace quorvex
