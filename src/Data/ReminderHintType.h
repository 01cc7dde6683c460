/*
 * Defines None as its single hint type.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class ReminderHintType : int32_t {
    // Not 0, so a value-initialised ReminderHintType does not equal None.
    None = 255,
};

}  // namespace quorvex
