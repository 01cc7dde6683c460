#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/compat/Format.h"

namespace quorvex {

// Fills the formats that come with the remote LocX table. A format the arguments do not fit (a
// translator's typo, a placeholder too many) must not take the screen down: it is logged once
// with its key and shown as it stands, unfilled.
class LocXFormatter {
public:
    template <class... Args>
    static std::string Format(std::string_view key, std::string_view format, const Args&... args) noexcept {
        try {
            return platform::Format(format, args...);
        } catch (const std::exception& exception) {
            LogUnfilled(key, format, exception.what());
        }
        return std::string(format);
    }

private:
    static void LogUnfilled(std::string_view key, std::string_view format, const char* reason) noexcept;
};

}  // namespace quorvex
