#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Outside text (remote values, stored bytes, server answers, player input) as it goes into a log
// line: in double quotes, with quotes and backslashes escaped, every control character written as an
// escape (\n, \r, \t, \x00, \x1b, \u0085), bytes that are no UTF-8 as \xNN and the characters that
// turn or break lines (U+2028, U+2029, the direction overrides) as \uXXXX, and cut after maxBytes of
// the text with its full length noted. So no text can forge a line, drive a terminal or flood the log.
class LogText {
public:
    static constexpr size_t defaultMaxBytes = 200;

    static std::string Quote(std::string_view text, size_t maxBytes = defaultMaxBytes);
};

}  // namespace platform
