#include "Utils/TimerHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Utils/LocXFormatter.h"
#include "platform/compat/Format.h"
#include "platform/compat/Math.h"

namespace quorvex {

namespace {

// The unit formats come with the remote table: a bad one shows unfilled instead of throwing.
std::string Localised(const TimerHelper::Localise& localise, const char* key, int64_t number) {
    return LocXFormatter::Format(key, localise(key), number);
}

}  // namespace

std::pair<std::string, bool> TimerHelper::UpdateTimerWrapper(const platform::DateTime& end, const platform::DateTime& now,
                                                              bool hideHours, bool hideMinutes, const Localise& localise) {
    if (now >= end) {
        std::string text;
        if (!hideHours) text += "00:";
        if (!hideMinutes) text += "00:";
        text += "00";
        return {text, true};
    }
    return {FormatTimeSpan(end - now, hideHours, hideMinutes, localise), false};
}

std::string TimerHelper::FormatTimeSpan(const platform::TimeSpan& span, bool hideHours, bool hideMinutes,
                                        const Localise& localise) {
    // A span already past shows zero rather than negative fields.
    const platform::TimeSpan timeSpan = std::max(span, platform::TimeSpan::Zero);
    if (timeSpan.TotalHours() < 24) {
        const auto hours = platform::Math::TruncateTo<int64_t>(std::floor(timeSpan.TotalHours()));
        const int minutes = timeSpan.Minutes();
        std::string text;
        if (!(hours <= 0 && hideHours)) text += platform::Format("{0:00}:", hours);
        if (!(hideMinutes && minutes == 0)) text += platform::Format("{0:00}:", minutes);
        text += platform::Format("{0:00}", timeSpan.Seconds());
        return text;
    }
    const double totalDays = timeSpan.TotalDays();
    const auto days = platform::Math::TruncateTo<int64_t>(std::floor(totalDays));
    if (totalDays < 7) {
        const std::string dayText = Localised(localise, DAY_FORMAT_KEY, days);
        if (timeSpan.Hours() < 1) return dayText;
        return platform::Format("{0} {1}", dayText, Localised(localise, HOUR_FORMAT_KEY, timeSpan.Hours()));
    }
    const int64_t weeks = days / 7;
    const auto remainingDays = platform::Math::TruncateTo<int64_t>(totalDays - 7.0 * static_cast<double>(weeks));
    const std::string weekText = Localised(localise, WEEK_FORMAT_KEY, weeks);
    if (remainingDays == 0) return weekText;
    return platform::Format("{0} {1}", weekText, Localised(localise, DAY_FORMAT_KEY, remainingDays));
}

std::string TimerHelper::FormatIncreasingTimer(int64_t startMilliseconds, int64_t currentMilliseconds, bool hideMinutes) {
    // Kept in 64 bits: a run of more than 24.8 days would wrap a 32-bit count.
    const int64_t elapsed = std::max<int64_t>(currentMilliseconds - startMilliseconds, 0);
    const int64_t minutes = elapsed / 60'000;
    const auto seconds = static_cast<long long>(elapsed / 1'000 - 60 * minutes);
    // A level's clock writes this once a second: a short text built in place, with no allocation.
    char text[48];
    if (!(elapsed <= 59'999 && hideMinutes)) std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), seconds);
    else std::snprintf(text, sizeof text, "%02lld", seconds);
    return text;
}

}  // namespace quorvex
