/*
 * Reports the outcome with an id and error text; success defaults to false.
 */
#pragma once

#include <string>

namespace quorvex {

struct LocalNotificationOSResponse {
    bool success = false;
    std::string notificationId;
    std::string errorMessage;
};

}  // namespace quorvex
