#pragma once

namespace quorvex {

// Local notifications of the operating system.
class INotificationOSService {
public:
    virtual ~INotificationOSService() = default;
    // Asks the player for the notification permission unless the app holds it.
    virtual void RequestPermissions() = 0;
};

}  // namespace quorvex
