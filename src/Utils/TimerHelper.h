#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/compat/DateTime.h"
#include "platform/compat/TimeSpan.h"
#include "Constants/TemplatesTexts.h"

namespace quorvex {

// Countdown and stopwatch texts. Day, hour and week texts come from localised formats with one
// number placeholder, read through the function the caller passes.
class TimerHelper {
public:
    using Localise = std::function<std::string(const std::string& key)>;

    static constexpr const char* HOUR_FORMAT_KEY = TemplatesTexts::LOCALIZATION_KEY_HOUR_FORMAT;
    static constexpr const char* DAY_FORMAT_KEY = TemplatesTexts::LOCALIZATION_KEY_DAY_FORMAT;
    static constexpr const char* WEEK_FORMAT_KEY = TemplatesTexts::LOCALIZATION_KEY_WEEK_FORMAT;

    // (text, finished): zeros once now reaches the end, else the remaining time.
    static std::pair<std::string, bool> UpdateTimerWrapper(const platform::DateTime& end, const platform::DateTime& now,
                                                           bool hideHours, bool hideMinutes, const Localise& localise);
    // "hh:mm:ss" under a day, days and hours under a week, then weeks and days. A negative span
    // shows as zero.
    static std::string FormatTimeSpan(const platform::TimeSpan& timeSpan, bool hideHours, bool hideMinutes,
                                      const Localise& localise);
    // "mm:ss" of the time between the two epoch milliseconds; zero when current is before start.
    static std::string FormatIncreasingTimer(int64_t startMilliseconds, int64_t currentMilliseconds, bool hideMinutes);
};

}  // namespace quorvex
