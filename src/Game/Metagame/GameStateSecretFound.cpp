/*
 * Marks a found secret as completed, then reports it, using one request handler for each step.
 */
#include "Game/Metagame/GameStateSecretFound.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

platform::Task<> GameStateSecretFound::OnRun(platform::CancellationToken token) {
    // A token that is already cancelled throws here, before the secret is stored or reported.
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation("[GameStateSecretFound] Secret " + std::to_string(context().secretId) + " found");
    _setSecrets->Invoke(PlayerStateSetSecretsRequest{context().secretId, true});
    AnalyticsReportEventRequest report;
    report.eventName = "pop_up_secret_found";
    report.properties["secret_id"] = context().secretId;
    _report->Invoke(report);
    return platform::Task<>::Completed();
}

}  // namespace quorvex
