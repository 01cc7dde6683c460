#include "Utils/Logging/GameLogger.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "Utils/Logging/EngineLoggingService.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace quorvex {
namespace {

struct Captures {
    std::mutex mutex;
    std::vector<GameLoggerCapture*> list;
    std::atomic<bool> any{false};
};

Captures& AllCaptures() {
    static Captures* captures = new Captures();  // never destroyed: worker threads may log at exit
    return *captures;
}

}  // namespace

ILoggingService& GameLogger::Service() {
    static EngineLoggingService* service = new EngineLoggingService();
    return *service;
}

void GameLogger::Log(std::string_view content, LogLevel logLevel) {
    if (IsCaptured()) {
        auto& captures = AllCaptures();
        std::lock_guard lock(captures.mutex);
        for (auto* capture : captures.list) capture->Record(logLevel, content);
    }
    if (IsWritten(logLevel)) Service().Log(content, logLevel);
}

void GameLogger::LogException(const platform::Exception& exception) { Service().LogException(exception); }

void GameLogger::LogException(const std::exception_ptr& exception) {
    Service().LogException(*platform::ToException(exception));
}

bool GameLogger::IsCaptured() { return AllCaptures().any.load(std::memory_order_acquire); }

void GameLogger::AddCapture(GameLoggerCapture* capture) {
    auto& captures = AllCaptures();
    std::lock_guard lock(captures.mutex);
    captures.list.push_back(capture);
    captures.any.store(true, std::memory_order_release);
}

void GameLogger::RemoveCapture(GameLoggerCapture* capture) {
    auto& captures = AllCaptures();
    std::lock_guard lock(captures.mutex);
    std::erase(captures.list, capture);
    captures.any.store(!captures.list.empty(), std::memory_order_release);
}

}  // namespace quorvex
