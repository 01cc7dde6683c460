/*
 * Selects what a notification request does, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class NotificationAction : int32_t {
    Schedule = 0,
    Cancel = 1,
    // Unlike Cancel, this is not about a single notification.
    CancelAll = 2,
};

}  // namespace quorvex
