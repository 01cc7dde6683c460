/*
 * Tells two analytics environments apart; a value-initialised one is Dev.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class AnalyticsEnvironment : int32_t {
    Dev = 0,
    Prod = 1,
};

}  // namespace quorvex
