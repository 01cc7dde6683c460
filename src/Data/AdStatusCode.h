/*
 * Numbers an advertisement's outcomes; AdResponse value-initialises its code, which gives Pending.
 */
#pragma once

#include <cstdint>

namespace quorvex {

enum class AdStatusCode : int32_t {
    Pending = 0,
    Success = 1,
    Cancelled = 2,
    NoAds = 3,
    UndefinedError = 4,
};

}  // namespace quorvex
