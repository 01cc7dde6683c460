#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

// Records every log line while it lives; tests read what was written, below any game threshold.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string condition;
        std::string stackTrace;
    };

    explicit LogCapture(bool silenceStandardError = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Conditions(LogType type) const;
    size_t Count(LogType type) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _sinkId;
    bool _silenced;
};

}  // namespace platform
