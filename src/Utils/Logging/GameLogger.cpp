/*
 * Sends each line two ways: to the live captures, whatever its level, and to the logging service
 * if it passes the threshold. Exceptions go straight to the service and are not recorded by
 * captures.
 */
#include "Utils/Logging/GameLogger.h"

#include "Utils/Logging/EngineLoggingService.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace quorvex {

ILoggingService& GameLogger::Service() {
    // Created on first use and never deleted, so logging still works during static destruction.
    static EngineLoggingService* service = new EngineLoggingService();
    return *service;
}

void GameLogger::Log(std::string_view content, LogLevel logLevel) {
    if (IsCaptured()) GameLoggerCapture::RecordInAll(logLevel, content);
    if (IsWritten(logLevel)) Service().Log(content, logLevel);
}

void GameLogger::LogException(const platform::Exception& exception) { Service().LogException(exception); }

void GameLogger::LogException(const std::exception_ptr& exception) {
    Service().LogException(*platform::ToException(exception));
}

bool GameLogger::IsCaptured() { return GameLoggerCapture::AnyLive(); }

}  // namespace quorvex
