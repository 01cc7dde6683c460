/*
 * Sends each log line to standard error, the registered sinks and the single hook, in that order.
 * All of them hang on one process-wide state whose mutex guards the hook and the sink table. Write
 * copies what it needs under the lock and calls out after releasing it.
 */
#include "platform/log/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/EnumNames.h"

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    // Hook and sinks are held by shared_ptr so that Write can copy them cheaply and keep them
    // alive if they are replaced or removed while it is calling them.
    std::shared_ptr<const Log::Hook> hook;
    // Ordered by id, and ids only grow, so sinks run in the order they were added.
    std::map<int, std::shared_ptr<const Log::Sink>> sinks;
    int nextSinkId = 1;
    std::atomic<bool> standardError{true};
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: worker threads may log at exit
    return *state;
}

}  // namespace

constexpr auto kLogTypeNames = MakeEnumNames<LogType>({
    {LogType::Error, "Error"}, {LogType::Assert, "Assert"}, {LogType::Warning, "Warning"}, {LogType::Log, "Log"},
    {LogType::Exception, "Exception"}
});

const char* LogTypeName(LogType type) { return kLogTypeNames.NameOr(type, "Log").data(); }

void Log::Write(LogType type, std::string_view condition, std::string_view stackTrace) {
    auto& state = State();
    // Owned copies, because sinks and hook take std::string references.
    std::string text(condition);
    std::string trace(stackTrace);
    std::shared_ptr<const Hook> hook;
    std::vector<std::shared_ptr<const Sink>> sinks;
    {
        std::lock_guard lock(state.mutex);
        hook = state.hook;
        sinks.reserve(state.sinks.size());
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
        if (state.standardError.load()) {
            std::string line = text;
            if (!trace.empty()) line += "\n" + trace;
            line += "\n";
            // One fwrite of the joined text and trace, made under the lock, keeps lines from
            // different threads from mixing.
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
    }
    // Sinks and the hook run outside the lock so that they may log themselves.
    for (auto& sink : sinks) (*sink)(text, trace, type);
    if (hook && *hook) (*hook)(text, trace, type);
}

void Log::LogException(const Exception& error) {
    Write(LogType::Exception, error.ToString(), error.StackTrace());
}

// ToException turns whatever was caught into an Exception, so both overloads write the same form.
void Log::LogException(const std::exception_ptr& error) { LogException(*ToException(error)); }

void Log::SetHook(Hook hook) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // An empty hook is stored as null, which is how ClearHook switches it off.
    state.hook = hook ? std::make_shared<const Hook>(std::move(hook)) : nullptr;
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextSinkId++;
    state.sinks[id] = std::make_shared<const Sink>(std::move(sink));
    return id;
}

// An unknown id is ignored. A Write that has already copied the table still calls the removed sink
// once more.
void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetStandardErrorEnabled(bool enabled) { State().standardError.store(enabled); }

}  // namespace platform
