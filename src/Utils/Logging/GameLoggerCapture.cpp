#include "Utils/Logging/GameLoggerCapture.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

GameLoggerCapture::GameLoggerCapture() { GameLogger::AddCapture(this); }

GameLoggerCapture::~GameLoggerCapture() { GameLogger::RemoveCapture(this); }

void GameLoggerCapture::Record(LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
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
