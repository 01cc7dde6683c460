#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// Answered by NotificationOSService.

enum class NotificationAction : int32_t {
    Schedule = 0,
    Cancel = 1,
    CancelAll = 2,
};

struct LocalNotificationOSRequest {
    NotificationAction action{};
    std::string notificationId;
    std::string title;
    std::string message;
    int32_t delaySeconds = 0;
};

struct LocalNotificationOSResponse {
    bool success = false;
    std::string notificationId;
    std::string errorMessage;
};

}  // namespace quorvex
