/*
 * Turns a tutorial type into its name through a table built at compile time.
 */
#include "Data/TutorialType.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// The enumeration has gaps at 4 and from 17 to 254, so the table pairs each value with its name
// instead of using the value as an index. A new enumerator needs a row here, or it prints as a
// number.
constexpr auto kTutorialTypeNames = platform::MakeEnumNames<TutorialType>({
    {TutorialType::WelcomeToQuorvex, "WelcomeToQuorvex"},
    {TutorialType::QuorvexMovementTutorial, "QuorvexMovementTutorial"},
    {TutorialType::WelcomeToMeta, "WelcomeToMeta"},
    {TutorialType::EvolveComponentTap, "EvolveComponentTap"},
    {TutorialType::StoreScreen, "StoreScreen"},
    {TutorialType::BuySilverCrate, "BuySilverCrate"},
    {TutorialType::CharacterScreen, "CharacterScreen"},
    {TutorialType::CharacterEquipStepOne, "CharacterEquipStepOne"},
    {TutorialType::CharacterEquipStepTwo, "CharacterEquipStepTwo"},
    {TutorialType::CharacterEquipStepThree, "CharacterEquipStepThree"},
    {TutorialType::CharacterToMeta, "CharacterToMeta"},
    {TutorialType::MetaGoodLuck, "MetaGoodLuck"},
    {TutorialType::RookieCalendarEvent, "RookieCalendarEvent"},
    {TutorialType::LeaderboardTutorial, "LeaderboardTutorial"},
    {TutorialType::FtueSurviveWaves, "FtueSurviveWaves"},
    {TutorialType::EvolveToMeta, "EvolveToMeta"},
    {TutorialType::None, "None"},
});

// For example 5 gives "StoreScreen" and 255 gives "None", while 4 has no row and gives "4".
std::string ToString(TutorialType value) { return kTutorialTypeNames.NameOrNumber(value); }

}  // namespace quorvex
