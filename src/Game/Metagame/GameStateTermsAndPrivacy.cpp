/*
 * Records the terms as accepted through the player state system and completes at once; a token
 * already cancelled throws before that.
 */
#include "Game/Metagame/GameStateTermsAndPrivacy.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

platform::Task<> GameStateTermsAndPrivacy::OnRun(platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation("[GameStateTermsAndPrivacy] No terms screen; the terms count as accepted");
    _playerStateSystem->SetTermsAndPrivacyAsAccepted();
    return platform::Task<>::Completed();
}

}  // namespace quorvex
