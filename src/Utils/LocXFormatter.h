#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "platform/compat/Format.h"

namespace quorvex {

// Fills the formats that come with the remote LocX table or a live-ops template. A format the
// arguments do not fit (a translator's typo, a placeholder too many) must not take the screen
// down: it is logged once per key and format, and shown as it stands, unfilled.
class LocXFormatter {
public:
    template <class... Args>
    static std::string Format(std::string_view key, std::string_view format, const Args&... args) noexcept {
        const platform::FormatArg list[] = {platform::FormatArg(args)..., platform::FormatArg()};
        return FormatList(key, format, std::span<const platform::FormatArg>(list, sizeof...(Args)));
    }

    static std::string FormatList(std::string_view key, std::string_view format, std::span<const platform::FormatArg> args) noexcept;

private:
    static void LogUnfilled(std::string_view key, std::string_view format, const char* reason) noexcept;
};

}  // namespace quorvex
