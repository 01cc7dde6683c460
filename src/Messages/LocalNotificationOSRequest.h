/*
 * Holds one notification command, where the action decides what is being asked of the handler.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Messages/NotificationAction.h"

namespace quorvex {

// Answered by NotificationOSService.
struct LocalNotificationOSRequest {
    NotificationAction action{};
    std::string notificationId;
    std::string title;
    std::string message;
    // Whole seconds, relative rather than a clock time.
    int32_t delaySeconds = 0;
};

}  // namespace quorvex
