#pragma once

#include <string>
#include <string_view>

namespace quorvex {

class StringExtension {
public:
    // Exactly "{}", compared ordinally.
    static bool IsStringEmptyJson(std::string_view text) { return text == "{}"; }
    // Empty or only white space (blanks, tabs, line and page breaks).
    static bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }
    static void CopyToClipboard(std::string_view text);
    // Text from outside (another player's name or country) for a rich-text label: every "<" is
    // shown as itself, so no tag in the text takes effect.
    static std::string EscapeRichText(std::string_view text);
    // An address that may be opened from remote or settings data: the scheme "https:" or "http:",
    // in any letter case.
    static bool IsWebLink(std::string_view url);
};

}  // namespace quorvex
