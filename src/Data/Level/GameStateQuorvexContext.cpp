/*
 * Builds a one-line text of a level's start context: the run mode and chapter come first, then a
 * word for each of the resumed, trial and tutorial states that applies.
 */
#include "Data/Level/GameStateQuorvexContext.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

namespace {

constexpr auto RunModeNames = platform::MakeEnumNames<QuorvexRunMode>({
    {QuorvexRunMode::FromSavedGameState, "FromSavedGameState"},
    {QuorvexRunMode::FromLevelList, "FromLevelList"},
    {QuorvexRunMode::FromChainedTutorialLevel, "FromChainedTutorialLevel"},
    {QuorvexRunMode::Debug, "Debug"},
});

}  // namespace

// Returning data() as a C string needs null-terminated names that outlive the call; the string
// literals used here are both.
const char* QuorvexRunModeName(QuorvexRunMode mode) { return RunModeNames.NameOr(mode, "Unknown").data(); }

std::string GameStateQuorvexContext::ToString() const {
    std::string text = std::string("runMode=") + QuorvexRunModeName(runMode) + " chapter=" + std::to_string(currentChapter);
    if (existingState) text += " resumed";
    // The byte is promoted to int, so difficulty 2 prints as "2" and not as a control character.
    if (isTrial) text += " trial difficulty=" + std::to_string(currentTrialDifficulty);
    if (isTutorialFlow) text += " tutorial";
    return text;
}

}  // namespace quorvex
