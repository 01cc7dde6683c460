#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Logging/LogLevel.h"

namespace quorvex {

// Records every line offered to GameLogger while it lives, whatever the threshold, so that tests
// can read warning and information lines that production never writes.
class GameLoggerCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    using Filter = std::function<bool(LogLevel level, std::string_view message)>;

    GameLoggerCapture();
    // Keeps only the lines the filter takes, and no more than maxLines of them.
    explicit GameLoggerCapture(Filter keep, size_t maxLines = std::numeric_limits<size_t>::max());
    ~GameLoggerCapture();
    GameLoggerCapture(const GameLoggerCapture&) = delete;
    GameLoggerCapture& operator=(const GameLoggerCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

    // Whether any capture lives: GameLogger then offers lines below its threshold too.
    static bool AnyLive();
    // Offers one line to every live capture.
    static void RecordInAll(LogLevel level, std::string_view message);

private:
    void Record(LogLevel level, std::string_view message);

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Filter _keep;
    size_t _maxLines = std::numeric_limits<size_t>::max();
};

}  // namespace quorvex
