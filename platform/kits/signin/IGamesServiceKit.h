#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class SignInStatus : uint8_t { Success, InternalError, Canceled };
enum class AuthenticationMode : uint8_t { Silent, Interactive };

const char* SignInStatusName(SignInStatus status);

// The Android games service. Every Authenticate calls back exactly once; callbacks arrive on the
// main thread, inside the call or in a later frame.
class IGamesServiceKit {
public:
    virtual ~IGamesServiceKit() = default;
    virtual void Activate() = 0;
    virtual void Authenticate(AuthenticationMode mode, std::function<void(SignInStatus)> callback) = 0;
    // The signed-in player's id; empty while nobody is signed in.
    virtual std::string GetUserId() const = 0;
    // Calls back once with the code, empty when none could be had.
    virtual void RequestServerSideAuthCode(bool forceRefresh, std::function<void(std::string)> callback) = 0;
};

}  // namespace platform
