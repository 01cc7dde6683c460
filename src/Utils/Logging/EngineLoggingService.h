#pragma once

#include <string>
#include <string_view>

#include "Utils/Logging/ILoggingService.h"

namespace quorvex {

// Writes each line to the engine log with a short level tag in front ("[E] ", "[W] ", ...).
class EngineLoggingService final : public ILoggingService {
public:
    void Log(std::string_view content, LogLevel logLevel) override;
    void LogException(const platform::Exception& exception) override;

    // A level outside the tag table gets "[" + the first character of its number + "]", without
    // the blank.
    static void AppendPrefix(std::string& line, LogLevel logLevel);
};

}  // namespace quorvex
