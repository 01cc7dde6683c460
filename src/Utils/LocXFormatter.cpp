#include "Utils/LocXFormatter.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void LocXFormatter::LogUnfilled(std::string_view key, std::string_view format, const char* reason) noexcept {
    try {
        GameLogger::LogWarning("[LocXFormatter] The format of " + std::string(key) + " (\"" + std::string(format) +
                               "\") does not fit its arguments and is shown unfilled: " + (reason ? reason : ""));
    } catch (...) {
        // A logger that fails leaves the text shown all the same.
    }
}

}  // namespace quorvex
