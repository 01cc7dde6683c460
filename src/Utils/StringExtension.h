#pragma once

#include <string>
#include <string_view>

namespace quorvex {

class StringExtension {
public:
    // Exactly "{}", compared ordinally.
    static bool IsStringEmptyJson(std::string_view text) { return text == "{}"; }
    static void CopyToClipboard(std::string_view text);
    // Text from outside (another player's name or country) for a rich-text label: every "<" is
    // shown as itself, so no tag in the text takes effect.
    static std::string EscapeRichText(std::string_view text);
};

}  // namespace quorvex
