/*
 * Live captures register themselves in one process-wide list, and each recorded line is offered to
 * them in order of construction. The list has its own mutex, and every capture guards its lines
 * with another; recording takes the list's first, then the capture's.
 */
#include "Utils/Logging/GameLoggerCapture.h"

#include <algorithm>
#include <atomic>

namespace quorvex {
namespace {

struct Captures {
    std::mutex mutex;
    std::vector<GameLoggerCapture*> list;
    // Lets AnyLive answer without taking the mutex; it is written only while the mutex is held, so
    // it stays in step with the list.
    std::atomic<bool> any{false};
};

Captures& AllCaptures() {
    static Captures* captures = new Captures();  // never destroyed: worker threads may log at exit
    return *captures;
}

}  // namespace

// An empty filter keeps every line.
GameLoggerCapture::GameLoggerCapture() : GameLoggerCapture(nullptr) {}

GameLoggerCapture::GameLoggerCapture(Filter keep, size_t maxLines) : _keep(std::move(keep)), _maxLines(maxLines) {
    auto& captures = AllCaptures();
    std::lock_guard lock(captures.mutex);
    captures.list.push_back(this);
    captures.any.store(true, std::memory_order_release);
}

GameLoggerCapture::~GameLoggerCapture() {
    auto& captures = AllCaptures();
    // Waits for a RecordInAll in progress, so no line is recorded into a capture that is already
    // gone.
    std::lock_guard lock(captures.mutex);
    std::erase(captures.list, this);
    captures.any.store(!captures.list.empty(), std::memory_order_release);
}

bool GameLoggerCapture::AnyLive() { return AllCaptures().any.load(std::memory_order_acquire); }

void GameLoggerCapture::RecordInAll(LogLevel level, std::string_view message) {
    auto& captures = AllCaptures();
    std::lock_guard lock(captures.mutex);
    for (auto* capture : captures.list) capture->Record(level, message);
}

void GameLoggerCapture::Record(LogLevel level, std::string_view message) {
    // The filter runs with the list's mutex held, so it must not log through GameLogger or create
    // or destroy a capture.
    if (_keep && !_keep(level, message)) return;
    std::lock_guard lock(_mutex);
    // A full capture keeps its earliest lines and drops later ones until Clear makes room.
    if (_lines.size() >= _maxLines) return;
    _lines.push_back({level, std::string(message)});
}

std::vector<GameLoggerCapture::Line> GameLoggerCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> GameLoggerCapture::Messages(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (auto& line : _lines) {
        if (line.level == level) messages.push_back(line.message);
    }
    return messages;
}

bool GameLoggerCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    for (auto& line : _lines) {
        if (line.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void GameLoggerCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace quorvex
