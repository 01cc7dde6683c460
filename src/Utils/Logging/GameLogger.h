#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "Utils/Logging/ILoggingService.h"
#include "Utils/Logging/LogLevel.h"

namespace quorvex {

template <class T>
concept HasTextForm = requires(const T& content) {
    { content.ToString() } -> std::convertible_to<std::string>;
};

// The one logging entry point. Lines below the threshold (always Error) are dropped before the
// service is touched; exceptions are never filtered, and the engine's exception channel is where
// the app's fatal-error capture listens.
class GameLogger {
public:
    static ILoggingService& Service();

    static void Log(std::string_view content, LogLevel logLevel);
    // A null text is a missing content: the line is the prefix alone.
    static void Log(const char* content, LogLevel logLevel) { Log(ToView(content), logLevel); }
    template <HasTextForm T>
    static void Log(const T& content, LogLevel logLevel) {
        if (IsWritten(logLevel) || IsCaptured()) Log(std::string_view(content.ToString()), logLevel);
    }

    template <class T>
    static void LogTrace(const T& content) { Log(content, LogLevel::Trace); }
    template <class T>
    static void LogDebug(const T& content) { Log(content, LogLevel::Debug); }
    template <class T>
    static void LogInformation(const T& content) { Log(content, LogLevel::Information); }
    template <class T>
    static void LogWarning(const T& content) { Log(content, LogLevel::Warning); }
    template <class T>
    static void LogError(const T& content) { Log(content, LogLevel::Error); }

    static void LogException(const platform::Exception& exception);
    static void LogException(const std::exception_ptr& exception);

private:
    static constexpr LogLevel _logLevel = LogLevel::Error;

    static bool IsWritten(LogLevel logLevel) {
        return static_cast<uint8_t>(_logLevel) >= static_cast<uint8_t>(logLevel);
    }
    static bool IsCaptured();
    static std::string_view ToView(const char* content) { return content ? std::string_view(content) : std::string_view(); }
};

}  // namespace quorvex
