/*
 * Logs each call before invoking its error callback, so the callback already finds it recorded; a
 * null callback is skipped.
 */
#include "platform/kits/signin/AbsentAppleSignIn.h"

namespace platform {

void AbsentAppleSignIn::ALAuthenticate(Done, Error error) {
    _calls.push_back({"ALAuthenticate", {}});
    if (error) error(std::string());
}

void AbsentAppleSignIn::ALCheckAuth(std::string userId, Done, Error error) {
    _calls.push_back({"ALCheckAuth", {std::move(userId)}});
    if (error) error(std::string());
}

}  // namespace platform
