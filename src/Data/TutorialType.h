#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class TutorialType : int32_t {
    WelcomeToQuorvex = 0,
    QuorvexMovementTutorial = 1,
    WelcomeToMeta = 2,
    EvolveComponentTap = 3,
    StoreScreen = 5,
    BuySilverCrate = 6,
    CharacterScreen = 7,
    CharacterEquipStepOne = 8,
    CharacterEquipStepTwo = 9,
    CharacterEquipStepThree = 10,
    CharacterToMeta = 11,
    MetaGoodLuck = 12,
    RookieCalendarEvent = 13,
    LeaderboardTutorial = 14,
    FtueSurviveWaves = 15,
    EvolveToMeta = 16,
    None = 255,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(TutorialType value);

}  // namespace quorvex
