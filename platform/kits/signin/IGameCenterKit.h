#pragma once

#include <functional>
#include <string>

namespace platform {

// The game centre. GCAuthenticate ends in exactly one of its two callbacks.
class IGameCenterKit {
public:
    using Done = std::function<void(bool isAuthenticated, std::string playerId, bool isPersistent)>;
    using Error = std::function<void(std::string message)>;

    virtual ~IGameCenterKit() = default;
    virtual bool GCAvailable() const = 0;
    virtual void GCAuthenticate(Done done, Error error) = 0;
};

}  // namespace platform
