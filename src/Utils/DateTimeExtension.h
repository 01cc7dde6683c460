#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"

namespace quorvex {

class DateTimeExtension {
public:
    // The calendar value read as UTC whatever its kind, without conversion: a local time gives the
    // epoch value of the same wall-clock reading in UTC.
    static int64_t AsMillisecondsFromEpoch(const platform::DateTime& dateTime);
};

}  // namespace quorvex
