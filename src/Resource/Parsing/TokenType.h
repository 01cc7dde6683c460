#pragma once

#include <cstdint>
#include <string_view>

namespace quorvex {

// The names reach the parser's error messages.
enum class TokenType : int32_t {
    Resource = 0,
    Colon = 1,
    Plus = 2,
    Bar = 3,
    Comma = 4,
    ParenthesesOpen = 5,
    ParenthesesClosed = 6,
    SquareBracketOpen = 7,
    SquareBracketClosed = 8,
    Integer = 9,
    Decimal = 10,
    String = 11,
    Trigger = 12,
    Unknown = 13,
};

std::string_view ToString(TokenType type);

}  // namespace quorvex
