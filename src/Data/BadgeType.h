/*
 * Defines the one badge type, Regular, which is also the zero value.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class BadgeType : int32_t {
    Regular = 0,
};

}  // namespace quorvex
