#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/compat/TimeSpan.h"

namespace quorvex {

struct TimedResultErrorCodes {
    static constexpr uint32_t ERROR_CODE_TIMEOUT = 408;
    static constexpr uint32_t ERROR_CODE_UNKNOWN = 520;
    static constexpr uint32_t ERROR_CODE_CLIENT_ISSUE = 441;
    static constexpr uint32_t ERROR_CODE_SERVER_ISSUE = 442;
};

// What a long network operation hands back instead of throwing. Success means "no error": a
// value of false is still a success, so callers read the value too.
template <typename T>
struct TimedResult {
    T value{};
    std::exception_ptr exception;
    platform::TimeSpan duration;
    uint32_t errorCode = 0;

    static TimedResult FromValue(T value, platform::TimeSpan duration) {
        return TimedResult{std::move(value), nullptr, duration, 0};
    }
    static TimedResult FromException(std::exception_ptr exception, platform::TimeSpan duration, uint32_t errorCode) {
        return TimedResult{T{}, std::move(exception), duration, errorCode};
    }

    bool IsSuccess() const { return exception == nullptr; }
    float ElapsedSeconds() const { return static_cast<float>(duration.TotalSeconds()); }
};

}  // namespace quorvex
