#pragma once

#include <cstdint>
#include <string>

#include "Resource/Parsing/TokenType.h"

namespace quorvex {

// One token of a resource string.
struct Token {
    TokenType Type = TokenType::Unknown;
    // Lower case, as cleaned up.
    std::string Value;
    // 1-based position, in the cleaned text, of the blank that ends the token.
    int32_t startIndex = 0;

    // "Type(Value@startIndex)"
    std::string ToString() const;

    bool operator==(const Token&) const = default;
};

}  // namespace quorvex
