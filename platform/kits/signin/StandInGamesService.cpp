/*
 * Plays the games service from a script. A sign-in settles its status when it is called, from a
 * queued outcome or else the script, and delivers it later through KitDelivery, directly or by way
 * of a worker thread. Delivery updates the shared user id, which GetUserId and the auth-code
 * request then read.
 */
#include "platform/kits/signin/StandInGamesService.h"

#include "platform/core/EnumNames.h"
#include "platform/kits/KitDelivery.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ThreadPool.h"

namespace platform {
namespace {

// The fallback is spelled as a script word because Choice works on texts; the word that comes back
// is mapped to a status again.
SignInStatus StatusFrom(KitScriptReader& reader, const char* member, SignInStatus fallback) {
    const std::string text = reader.Choice(member, {"success", "internalError", "canceled"},
                                           fallback == SignInStatus::Success         ? "success"
                                           : fallback == SignInStatus::InternalError ? "internalError"
                                                                                     : "canceled");
    return text == "success" ? SignInStatus::Success : text == "internalError" ? SignInStatus::InternalError : SignInStatus::Canceled;
}

}  // namespace

constexpr auto kSignInStatusNames = MakeEnumNames<SignInStatus>({
    {SignInStatus::Success, "Success"}, {SignInStatus::InternalError, "InternalError"},
    {SignInStatus::Canceled, "Canceled"}
});

const char* SignInStatusName(SignInStatus status) { return kSignInStatusNames.NameOr(status, "Unknown").data(); }

// A fresh Script supplies the fallback for each member, so its field initialisers are the defaults
// of the section.
StandInGamesService::Script StandInGamesService::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "gamesService");
    Script script;
    script.silent = StatusFrom(reader, "silent", script.silent);
    script.interactive = StatusFrom(reader, "interactive", script.interactive);
    script.playerId = reader.Text("playerId", script.playerId);
    script.authCode = reader.Text("authCode", script.authCode);
    script.latencyFrames = reader.Int("latencyFrames", script.latencyFrames);
    script.callbackFromWorker = reader.Bool("callbackFromWorker", script.callbackFromWorker);
    reader.Finish();
    return script;
}

StandInGamesService::StandInGamesService(Script script) : _script(std::move(script)) {}

void StandInGamesService::Activate() {
    _calls.push_back({"Activate", {}});
    _activated = true;
}

void StandInGamesService::QueueOutcome(AuthenticationMode mode, SignInStatus status) { _queued.emplace_back(mode, status); }

void StandInGamesService::Authenticate(AuthenticationMode mode, std::function<void(SignInStatus)> callback) {
    _calls.push_back({"Authenticate", {mode == AuthenticationMode::Silent ? "silent" : "interactive"}});
    SignInStatus status = mode == AuthenticationMode::Silent ? _script.silent : _script.interactive;
    // Takes the oldest queued outcome of this mode and leaves the others in place. With
    // (Interactive, Canceled) and (Silent, InternalError) queued, a silent call ends in
    // InternalError and the interactive entry waits for its turn.
    for (auto it = _queued.begin(); it != _queued.end(); ++it) {
        if (it->first != mode) continue;
        status = it->second;
        _queued.erase(it);
        break;
    }
    // Captures the shared id rather than this, so a delivery can outlast the service. The id is
    // written before the callback runs, so GetUserId is already right inside it; any status but
    // Success clears the id.
    auto deliver = [status, userId = _userId, playerId = _script.playerId, callback = std::move(callback)] {
        *userId = status == SignInStatus::Success ? playerId : std::string();
        if (callback) callback(status);
    };
    // The worker route does not use latencyFrames.
    if (_script.callbackFromWorker) {
        Runtime::Current().threadPool().Post([deliver = std::move(deliver)]() mutable { KitDelivery::FromAnyThread(std::move(deliver)); });
        return;
    }
    KitDelivery::After(_script.latencyFrames, std::move(deliver));
}

void StandInGamesService::RequestServerSideAuthCode(bool forceRefresh, std::function<void(std::string)> callback) {
    _calls.push_back({"RequestServerSideAuthCode", {forceRefresh ? "true" : "false"}});
    // Whether someone is signed in is checked on delivery, so a sign-in that lands in between
    // still yields the code. The code itself is copied now, and forceRefresh is only logged.
    KitDelivery::After(_script.latencyFrames, [userId = _userId, code = _script.authCode, callback = std::move(callback)] {
        if (callback) callback(userId->empty() ? std::string() : code);
    });
}

}  // namespace platform
