#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/Task.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 3;
    bool operator==(const NotificationChannel&) const = default;
};

// Local operating-system notifications.
class INotificationsKit {
public:
    virtual ~INotificationsKit() = default;
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // Asks the player; yields whether the permission is held afterwards.
    virtual Task<bool> RequestPermission(std::string permission) = 0;
    // fireTimeMs is wall time in ms since the Unix epoch. Returns the system's id.
    virtual int32_t SendNotification(std::string title, std::string text, int64_t fireTimeMs, bool showTimestamp,
                                     std::string channelId) = 0;
    virtual void CancelScheduled(int32_t id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace platform
