#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "Resource/Parsing/Token.h"

namespace quorvex {

using TokenQueue = std::deque<Token>;

// Turns a resource string into tokens. It never fails: every judgement of validity is the
// parser's. Letters fold to lower case by the invariant mapping, and positions count UTF-16 units,
// as the texts of the error messages always have.
class ResourceStringTokenizer {
public:
    TokenQueue GetTokens(std::string_view rewardString) const;

    // Lower case, blanks removed, every delimiter wrapped in separators, one separator appended.
    static std::string CleanupString(std::string_view input, std::span<const std::string_view> delimiters,
                                     std::string_view separator);
    static Token GetTokenFromString(std::string_view input, int32_t charIndex);
};

}  // namespace quorvex
