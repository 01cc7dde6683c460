/*
 * Sends one message at each level to the logging service and checks, through a capture of the
 * engine log, which channel and prefix it gets.
 */
#include "Utils/Logging/EngineLoggingService.h"

#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"

using namespace quorvex;
using platform::LogCapture;
using platform::LogType;

TEST(EngineLoggingService, EachLevelHasItsPrefixAndChannel) {
    struct Case {
        LogLevel level;
        LogType channel;
        const char* line;
    };
    // The two casts use numbers with no letter of their own: the first character of the number
    // goes in the brackets and no space follows, so 42 gives "[4]message".
    const Case cases[] = {
        {LogLevel::Error, LogType::Error, "[E] message"},
        {LogLevel::Warning, LogType::Warning, "[W] message"},
        {LogLevel::Information, LogType::Log, "[I] message"},
        {LogLevel::Debug, LogType::Log, "[D] message"},
        {LogLevel::Trace, LogType::Log, "[T] message"},
        {static_cast<LogLevel>(9), LogType::Log, "[9]message"},
        {static_cast<LogLevel>(42), LogType::Log, "[4]message"},
    };
    EngineLoggingService service;
    for (const auto& c : cases) {
        LogCapture engine;
        service.Log("message", c.level);
        auto lines = engine.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].type, c.channel) << c.line;
        EXPECT_EQ(lines[0].condition, c.line);
    }
}
