#pragma once

#include <cstdint>

#include "platform/compat/DateTime.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

// The template code's way to the epoch milliseconds of a date-time.
class DateTimeReferencesProvider {
public:
    static int64_t AsMilliSecondsFromEpoch(const platform::DateTime& dateTime) {
        return DateTimeExtension::AsMillisecondsFromEpoch(dateTime);
    }
};

}  // namespace quorvex
