/*
 * Plays the player-authentication service: the outcome is settled when the call is made and takes
 * effect after the scripted latency.
 */
#include "platform/kits/signin/StandInPlayerAuthentication.h"

#include "platform/Exceptions.h"
#include "platform/kits/KitDelivery.h"

namespace platform {

StandInPlayerAuthentication::Script StandInPlayerAuthentication::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "playerAuthentication");
    Script script;
    script.failure = reader.OptionalText("failure", script.failure);
    script.latencyFrames = reader.Int("latencyFrames", script.latencyFrames);
    reader.Finish();
    return script;
}

Task<> StandInPlayerAuthentication::SignInWithAuthCodeAsync(std::string authCode) {
    _codes.push_back(authCode);
    std::optional<std::string> failure = _script.failure;
    // A scripted failure takes precedence over the message for an empty code.
    if (!failure && authCode.empty()) failure = "The authorization code is empty.";
    // The lambda shares the flag instead of holding this, so it does not depend on the object's
    // lifetime. A failure leaves the flag as it was.
    return KitDelivery::Later(_script.latencyFrames, [failure, signedIn = _signedIn] {
        if (failure) throw InvalidOperationException(*failure);
        *signedIn = true;
    });
}

}  // namespace platform
