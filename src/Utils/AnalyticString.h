#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Long texts cut into pieces that analytics properties can hold.
class AnalyticString {
public:
    static constexpr size_t MAX_STRING_LEN = 255;
    static constexpr size_t MAX_STRINGS_COUNT = 255;
    static constexpr bool TRUNCATE_STRINGS = true;

    // One piece per line (lines end at a line feed): its first 255 characters, trimmed, blank
    // pieces dropped, at most 255 pieces.
    static std::vector<std::string> SplitString(std::string_view text);
};

}  // namespace quorvex
