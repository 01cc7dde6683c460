/*
 * Checks what the log passes to its hook and to LogCapture, first line by line on one thread and
 * then from eight threads at once. The hook and the capture are independent receivers, so their
 * counts are compared separately.
 */
#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace platform;

TEST(Log, EachChannelReachesTheHookWithItsType) {
    LogCapture capture;
    std::vector<std::pair<std::string, LogType>> seen;
    Log::SetHook([&](const std::string& condition, const std::string&, LogType type) { seen.emplace_back(condition, type); });
    Log::Info("plain");
    Log::Warning("warn");
    Log::Error("err");
    Log::Assertion("assert");
    Log::LogException(InvalidOperationException("bad state"));
    // An exception from outside the platform's own types is labelled plain "Exception" before its
    // message.
    Log::LogException(std::make_exception_ptr(std::runtime_error("foreign")));
    Log::ClearHook();
    Log::Info("after");
    const std::vector<std::pair<std::string, LogType>> expected = {
        {"plain", LogType::Log},
        {"warn", LogType::Warning},
        {"err", LogType::Error},
        {"assert", LogType::Assert},
        {"InvalidOperationException: bad state", LogType::Exception},
        {"Exception: foreign", LogType::Exception},
    };
    EXPECT_EQ(seen, expected);
    // The capture also holds "after", logged once the hook was gone: seven lines against the
    // hook's six.
    EXPECT_EQ(capture.Lines().size(), 7u);
}

TEST(Log, LinesFromManyThreadsStayWhole) {
    LogCapture capture;
    std::mutex mutex;
    size_t hookLines = 0;
    Log::SetHook([&](const std::string& condition, const std::string&, LogType) {
        // The counter is shared by the writing threads, so the hook guards it itself.
        std::lock_guard lock(mutex);
        if (condition.size() == 200) ++hookLines;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            std::string line(200, static_cast<char>('a' + t));
            for (int i = 0; i < 200; ++i) Log::Warning(line);
        });
    }
    for (auto& thread : threads) thread.join();
    Log::ClearHook();
    auto lines = capture.Conditions(LogType::Warning);
    ASSERT_EQ(lines.size(), 1600u);
    // Each thread repeats one letter, so a line mixed from two threads would differ from 200
    // copies of its first character.
    for (auto& line : lines) EXPECT_EQ(line, std::string(200, line[0]));
    EXPECT_EQ(hookLines, 1600u);
}
