/*
 * Turns a message and its level into one tagged line and hands it to the engine log. The tag and
 * content are joined in a per-thread buffer, so concurrent callers need no lock here.
 */
#include "Utils/Logging/EngineLoggingService.h"

#include <array>

#include "platform/log/Log.h"

namespace quorvex {
namespace {

constexpr std::array<std::string_view, 5> LOG_LEVEL_LUT = {"[E] ", "[W] ", "[I] ", "[D] ", "[T] "};

// Lines may come from worker threads, so each thread reuses a buffer of its own.
thread_local std::string _stringBuilder;

}  // namespace

void EngineLoggingService::AppendPrefix(std::string& line, LogLevel logLevel) {
    auto index = static_cast<size_t>(logLevel);
    // Level 1 gives "[W] "; level 12 lies outside the table and gives "[1]".
    if (index < LOG_LEVEL_LUT.size()) {
        line += LOG_LEVEL_LUT[index];
        return;
    }
    line += '[';
    line += std::to_string(index).front();
    line += ']';
}

void EngineLoggingService::Log(std::string_view content, LogLevel logLevel) {
    _stringBuilder.clear();
    AppendPrefix(_stringBuilder, logLevel);
    _stringBuilder += content;
    // The engine channel follows the level, but Information, Debug and Trace share Info, where
    // just the tag tells them apart.
    switch (logLevel) {
        case LogLevel::Error: platform::Log::Error(_stringBuilder); break;
        case LogLevel::Warning: platform::Log::Warning(_stringBuilder); break;
        default: platform::Log::Info(_stringBuilder); break;
    }
}

void EngineLoggingService::LogException(const platform::Exception& exception) {
    platform::Log::LogException(exception);
}

}  // namespace quorvex
