/*
 * Relabels the value as UTC before converting, so no local offset enters the result.
 */
#include "Utils/DateTimeExtension.h"

namespace quorvex {

int64_t DateTimeExtension::AsMillisecondsFromEpoch(const platform::DateTime& dateTime) {
    return platform::DateTime::SpecifyKind(dateTime, platform::DateTimeKind::Utc).ToUnixMilliseconds();
}

}  // namespace quorvex
