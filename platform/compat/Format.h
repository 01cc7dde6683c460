#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/compat/Culture.h"
#include "platform/compat/FormatArg.h"

namespace platform {

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A bad
// item or an index past the arguments raises FormatException. Without a culture the current
// (device) culture applies.
std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return FormatList(culture, pattern, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Format(*Culture::Current(), pattern, args...);
}

// The runtime's default text of a value in the invariant culture: "True", "0.1", "1E+15",
// "12/18/2026 09:16:32". It is what stored files, analytics and keys use.
template <class T>
std::string ToInvariantString(const T& value) {
    return FormatArg(value).ToString({}, Culture::Invariant());
}

}  // namespace platform
