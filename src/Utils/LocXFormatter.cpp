#include "Utils/LocXFormatter.h"

#include <mutex>
#include <set>
#include <utility>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

std::string LocXFormatter::FormatList(std::string_view key, std::string_view format, std::span<const platform::FormatArg> args) noexcept {
    try {
        try {
            return platform::FormatList(*platform::Culture::Current(), format, args);  // built-in format: the one caught
        } catch (const std::exception& exception) {
            LogUnfilled(key, format, exception.what());
        }
        return std::string(format);
    } catch (...) {
        // Out of memory for the copy itself: an empty text rather than a dead screen.
        return {};
    }
}

void LocXFormatter::LogUnfilled(std::string_view key, std::string_view format, const char* reason) noexcept {
    try {
        // A bad format shown every frame (a download's progress) is one fault, not a line a frame.
        static std::mutex mutex;
        static std::set<std::pair<std::string, std::string>> logged;
        {
            std::lock_guard lock(mutex);
            if (!logged.emplace(std::string(key), std::string(format)).second) return;
        }
        GameLogger::LogError("[LocXFormatter] The format of " + std::string(key) + " (\"" + std::string(format) +
                             "\") does not fit its arguments and is shown unfilled: " + (reason ? reason : ""));
    } catch (...) {
        // A logger that fails leaves the text shown all the same.
    }
}

}  // namespace quorvex
