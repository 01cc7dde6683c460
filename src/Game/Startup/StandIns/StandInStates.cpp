#include "Game/Startup/StandIns/StandInStates.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

const char* QuorvexRunModeName(QuorvexRunMode mode) {
    switch (mode) {
        case QuorvexRunMode::NewGame: return "NewGame";
        case QuorvexRunMode::FromSavedGameState: return "FromSavedGameState";
        case QuorvexRunMode::FromChainedTutorialLevel: return "FromChainedTutorialLevel";
    }
    return "Unknown";
}

std::string GameStateQuorvexContext::ToString() const {
    std::string text = std::string("runMode=") + QuorvexRunModeName(runMode) + " chapter=" + std::to_string(currentChapter);
    if (existingState) text += " resumed";
    if (isTrial) text += " trial";
    if (isTutorialFlow) text += " tutorial";
    return text;
}

platform::Task<> GameStateQuorvex::OnRun(platform::CancellationToken) {
    GameLogger::LogInformation("[GameStateQuorvex] The level is not built yet; would start " + context().ToString());
    return platform::Task<>::Completed();
}

platform::Task<> GameStateMetagame::OnRun(platform::CancellationToken) {
    GameLogger::LogInformation("[GameStateMetagame] The hub is not built yet; the player would land in the hub");
    return platform::Task<>::Completed();
}

}  // namespace quorvex
