/*
 * The interface through which GameLogger hands over lines and exceptions, so that it needs no
 * knowledge of their destination.
 */
#pragma once

#include <string_view>

#include "platform/Exceptions.h"
#include "Utils/Logging/LogLevel.h"

namespace quorvex {

class ILoggingService {
public:
    virtual ~ILoggingService() = default;

    virtual void Log(std::string_view content, LogLevel logLevel) = 0;
    virtual void LogException(const platform::Exception& exception) = 0;
};

}  // namespace quorvex
