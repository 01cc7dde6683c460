#pragma once

#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/signin/IAppleSignInKit.h"

namespace platform {

// Apple sign-in on an Android build: unavailable, and every call ends at once in its error
// callback with no message.
class AbsentAppleSignIn final : public IAppleSignInKit {
public:
    bool ALAvailable() const override { return false; }
    void ALAuthenticate(Done done, Error error) override;
    void ALCheckAuth(std::string userId, Done done, Error error) override;
    const KitCallLog<>& calls() const { return _calls; }

private:
    KitCallLog<> _calls;
};

}  // namespace platform
