#pragma once

#include <functional>
#include <string>

namespace platform {

// Apple sign-in. Each call ends in exactly one of its two callbacks.
class IAppleSignInKit {
public:
    using Done = std::function<void(std::string userId)>;
    using Error = std::function<void(std::string message)>;

    virtual ~IAppleSignInKit() = default;
    virtual bool ALAvailable() const = 0;
    virtual void ALAuthenticate(Done done, Error error) = 0;
    virtual void ALCheckAuth(std::string userId, Done done, Error error) = 0;
};

}  // namespace platform
