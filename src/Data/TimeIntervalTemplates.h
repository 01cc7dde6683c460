/*
 * Stores a length of time as whole seconds and converts it on request.
 */
#pragma once

#include <cstdint>

#include "platform/compat/TimeSpan.h"

namespace quorvex {

struct TimeIntervalTemplates {
    int32_t seconds = 0;

    platform::TimeSpan ToTimeSpan() const { return platform::TimeSpan(0, 0, 0, seconds); }
    // Widened to 64 bits, so a caller can turn 3,000,000 seconds into 3,000,000,000 milliseconds
    // without overflowing 32 bits.
    int64_t ToTotalSeconds() const { return seconds; }

    // Works with any Fields type that has a matching Add, so no reflection header is needed here.
    template <typename Fields>
    static void DescribeFields(Fields& fields) {
        fields.Add("seconds", &TimeIntervalTemplates::seconds);
    }
};

}  // namespace quorvex
