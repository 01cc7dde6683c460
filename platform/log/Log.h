#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

namespace platform {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// The engine-level log. Safe from any thread: one mutex keeps every line whole. The hook and the
// sinks run inside the logging call, on the logging thread.
class Log {
public:
    using Hook = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    using Sink = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    static void Write(LogType type, std::string_view condition, std::string_view stackTrace = {});

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Assertion(std::string_view message) { Write(LogType::Assert, message); }
    // Writes "TypeName: Message" with the exception's stack trace.
    static void LogException(const Exception& error);
    static void LogException(const std::exception_ptr& error);

    // The one hook that sees every line (the app's fatal-error capture). Replaces any earlier one.
    static void SetHook(Hook hook);
    static void ClearHook() { SetHook(nullptr); }

    // Sinks see every line too; standard error is one, on by default.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStandardErrorEnabled(bool enabled);
};

}  // namespace platform
