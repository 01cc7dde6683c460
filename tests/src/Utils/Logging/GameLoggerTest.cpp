/*
 * Checks how a log call splits between two receivers: the engine log, which gets errors and
 * exceptions, and the in-process captures, which also get the levels below. A capture records from
 * its construction until it leaves its scope, so each test declares its captures before the first
 * call it wants to see. Further tests cover null content, objects with a text form, concurrent
 * writers, and captures with a filter and a bound.
 */
#include "Utils/Logging/GameLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::GameLoggerTest {

using platform::LogCapture;
using platform::LogType;

namespace {

struct CountedText {
    // Mutable because ToString is const; the count shows whether the logger asked for the text at
    // all.
    mutable int conversions = 0;
    std::string ToString() const {
        ++conversions;
        return "[Counted] converted";
    }
};

}  // namespace

TEST(GameLogger, OnlyErrorsReachTheEngineLogWhileEveryLevelReachesTheCapture) {
    LogCapture engine;
    GameLoggerCapture capture;
    GameLogger::LogError("[A] error");
    GameLogger::LogWarning("[A] warning");
    GameLogger::LogInformation(std::string("[A] information"));
    GameLogger::LogDebug("[A] debug");
    GameLogger::LogTrace("[A] trace");
    // The threshold is the logger's own: its service writes whatever it is given, and no capture sees it.
    GameLogger::Service().Log("[A] unfiltered", LogLevel::Trace);

    // Six lines were written, but the engine log holds just the error and the line given straight
    // to the service.
    ASSERT_EQ(engine.Lines().size(), 2u);
    EXPECT_EQ(engine.Lines()[0].type, LogType::Error);
    EXPECT_EQ(engine.Lines()[0].condition, "[E] [A] error");
    EXPECT_EQ(engine.Lines()[1].type, LogType::Log);
    EXPECT_EQ(engine.Lines()[1].condition, "[T] [A] unfiltered");

    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Error, "[A] error"},
        {LogLevel::Warning, "[A] warning"},
        {LogLevel::Information, "[A] information"},
        {LogLevel::Debug, "[A] debug"},
        {LogLevel::Trace, "[A] trace"},
    };
    // The capture holds all five calls made through the logger, in call order and without the "[E]
    // " style prefix, which is added on the way to the engine log.
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, expected[i].first);
        EXPECT_EQ(lines[i].message, expected[i].second);
    }
    EXPECT_EQ(capture.Messages(LogLevel::Warning), std::vector<std::string>{"[A] warning"});
}

TEST(GameLogger, LogWithErrorLevelIsLogErrorAndMissingContentIsThePrefixAlone) {
    LogCapture engine;
    GameLogger::Log("[B] direct", LogLevel::Error);
    GameLogger::LogError("[B] direct");
    // A bare nullptr and a typed null pointer differ in type and so can pick different overloads;
    // both must end as the prefix followed by no text.
    GameLogger::LogError(nullptr);
    GameLogger::LogError(static_cast<const char*>(nullptr));
    EXPECT_EQ(engine.Conditions(LogType::Error),
              (std::vector<std::string>{"[E] [B] direct", "[E] [B] direct", "[E] ", "[E] "}));
}

TEST(GameLogger, AnObjectIsWrittenByItsTextFormAndFilteredLinesNeverConvertIt) {
    LogCapture engine;
    CountedText content;
    GameLogger::LogWarning(content);
    GameLogger::LogTrace(content);
    // The warning and the trace fall below the threshold, so neither may pay for a conversion. The
    // error that follows converts exactly once.
    EXPECT_EQ(content.conversions, 0);
    GameLogger::LogError(content);
    EXPECT_EQ(content.conversions, 1);
    EXPECT_EQ(engine.Conditions(LogType::Error), std::vector<std::string>{"[E] [Counted] converted"});
}

TEST(GameLogger, ExceptionsReachTheExceptionChannelWhateverTheThreshold) {
    LogCapture engine;
    // The platform's own exception is written with its type name, while a standard one held in an
    // exception_ptr gets the plain "Exception". Neither line carries a level prefix.
    GameLogger::LogException(platform::InvalidOperationException("state is wrong"));
    GameLogger::LogException(std::make_exception_ptr(std::runtime_error("foreign")));
    EXPECT_EQ(engine.Conditions(LogType::Exception),
              (std::vector<std::string>{"InvalidOperationException: state is wrong", "Exception: foreign"}));
}

TEST(GameLogger, LinesFromManyThreadsStayWhole) {
    LogCapture engine;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            std::string message(120, static_cast<char>('a' + t));
            for (int i = 0; i < 200; ++i) GameLogger::LogError(message);
        });
    }
    // Joining first makes sure that every write is done before the lines are read and counted: 8
    // threads × 200 lines = 1600.
    for (auto& thread : threads) thread.join();
    auto lines = engine.Conditions(LogType::Error);
    ASSERT_EQ(lines.size(), 1600u);
    // Each thread repeats one letter of its own, so the last character tells what the whole line
    // must be; text mixed from two threads would not match.
    for (auto& line : lines) EXPECT_EQ(line, "[E] " + std::string(120, line.back()));
}

TEST(GameLoggerCapture, StopsRecordingWhenGone) {
    GameLoggerCapture outer;
    {
        // Captures nest: while both exist each gets the line, and the end of the inner one must
        // leave the outer one recording.
        GameLoggerCapture inner;
        GameLogger::LogInformation("[C] both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    GameLogger::LogInformation("[C] outer only");
    EXPECT_EQ(outer.Messages(LogLevel::Information), (std::vector<std::string>{"[C] both", "[C] outer only"}));
}

TEST(GameLoggerCapture, AFilteredCaptureKeepsOnlyWhatItTakesUpToItsBound) {
    GameLoggerCapture kept([](LogLevel level, std::string_view message) { return level == LogLevel::Information && message.starts_with("[K]"); },
                           2);
    GameLogger::LogInformation("[K] one");
    GameLogger::LogWarning("[K] a warning");
    GameLogger::LogInformation("[Other] two");
    GameLogger::LogInformation("[K] three");
    GameLogger::LogInformation("[K] beyond the bound");
    // The warning fails on its level and "[Other] two" on its prefix, and neither uses up the
    // bound of 2. The last line passes the filter but comes when two are already kept, so the
    // earliest lines stay.
    EXPECT_EQ(kept.Messages(LogLevel::Information), (std::vector<std::string>{"[K] one", "[K] three"}));
    EXPECT_EQ(kept.Lines().size(), 2u);
}

}  // namespace quorvex::tests::GameLoggerTest
