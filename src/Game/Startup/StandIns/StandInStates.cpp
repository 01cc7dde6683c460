/*
 * Runs the hub, terms and secret states without screens: each does its effect at once and returns
 * a completed task.
 */
#include "Game/Startup/StandIns/StandInStates.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

platform::Task<> GameStateMetagame::OnRun(platform::CancellationToken) {
    GameLogger::LogInformation("[GameStateMetagame] The hub is not built yet; the player would land in the hub");
    // A default-constructed state has no observer, and calling an empty std::function would throw.
    if (_onEntered) _onEntered(context().postGameData);
    return platform::Task<>::Completed();
}

platform::Task<> GameStateTermsAndPrivacy::OnRun(platform::CancellationToken token) {
    // This is no coroutine, so a cancellation leaves the call itself as an exception, before the
    // terms are marked as accepted.
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation("[GameStateTermsAndPrivacy] No terms screen; the terms count as accepted");
    _playerStateSystem->SetTermsAndPrivacyAsAccepted();
    return platform::Task<>::Completed();
}

platform::Task<> GameStateSecretFound::OnRun(platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation("[GameStateSecretFound] Secret " + std::to_string(context().secretId) + " found");
    // Stored before it is reported: secret 7 is saved as {7, true}, then the event carries
    // secret_id 7.
    _setSecrets->Invoke(PlayerStateSetSecretsRequest{context().secretId, true});
    AnalyticsReportEventRequest report;
    report.eventName = "pop_up_secret_found";
    report.properties["secret_id"] = context().secretId;
    _report->Invoke(report);
    return platform::Task<>::Completed();
}

}  // namespace quorvex
