/*
 * Collects log lines through a sink that is registered for the life of the object. The sink may
 * run on any logging thread, so it and the readers share one mutex, and readers return copies or
 * counts rather than references.
 */
#include "platform/log/LogCapture.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {
// Number of living captures that silence standard error, shared so that overlapping ones do not
// switch it back on too early.
std::atomic<int> silencers{0};
}

LogCapture::LogCapture(bool silenceStandardError) : _silenced(silenceStandardError) {
    _sinkId = Log::AddSink([this](const std::string& condition, const std::string& trace, LogType type) {
        std::lock_guard lock(_mutex);
        _lines.push_back({type, condition, trace});
    });
    if (_silenced && silencers.fetch_add(1) == 0) Log::SetStandardErrorEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    // fetch_sub returns the count before the change, so 1 means the last one. With two silencing
    // captures, the first to end takes 2 to 1 and output stays off; the second takes 1 to 0 and
    // turns it on.
    if (_silenced && silencers.fetch_sub(1) == 1) Log::SetStandardErrorEnabled(true);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Conditions(LogType type) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> result;
    for (auto& line : _lines)
        if (line.type == type) result.push_back(line.condition);
    return result;
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [type](auto& l) { return l.type == type; }));
}

// The match is case-sensitive and looks at the condition only, not the stack trace; an empty
// fragment matches as soon as one line exists.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](auto& l) { return l.condition.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace platform
