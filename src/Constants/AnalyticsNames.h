/*
 * Gives callers one compile-time spelling of an analytics event name.
 */
#pragma once

namespace quorvex {

struct AnalyticsNames {
    static constexpr const char* EVENT_SESSION_END = "session end";
};

}  // namespace quorvex
