#pragma once

#include <string_view>

namespace quorvex {

class StringExtension {
public:
    // Exactly "{}", compared ordinally.
    static bool IsStringEmptyJson(std::string_view text) { return text == "{}"; }
    static void CopyToClipboard(std::string_view text);
};

}  // namespace quorvex
