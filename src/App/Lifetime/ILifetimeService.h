#pragma once

namespace quorvex {

// Publishes the application's pause, focus and quit events as AppLifetimeEventMessage.
class ILifetimeService {
public:
    virtual ~ILifetimeService() = default;
    virtual void Initialize() = 0;
};

}  // namespace quorvex
