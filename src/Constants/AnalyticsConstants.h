#pragma once

namespace quorvex {

// The analytics root address fills {0}.
struct AnalyticsConstants {
    static constexpr const char* ANALYTICS_TRACK_URL_TEMPLATE = "{0}track/?ip=1";
    static constexpr const char* ANALYTICS_ENGAGE_URL_TEMPLATE = "{0}engage/?ip=1";
    static constexpr const char* ANALYTICS_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
};

}  // namespace quorvex
