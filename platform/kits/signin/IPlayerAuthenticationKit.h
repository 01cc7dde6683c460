#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace platform {

// The online player-authentication service, signed in with a games-service authorisation code.
class IPlayerAuthenticationKit {
public:
    virtual ~IPlayerAuthenticationKit() = default;
    // Fails with an exception when the sign-in is refused.
    virtual Task<> SignInWithAuthCodeAsync(std::string authCode) = 0;
    virtual bool isSignedIn() const = 0;
};

}  // namespace platform
