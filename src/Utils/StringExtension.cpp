/*
 * Escapes text for rich-text labels and hands text to the runtime's clipboard.
 */
#include "Utils/StringExtension.h"

#include "platform/runtime/Runtime.h"

namespace quorvex {

std::string StringExtension::EscapeRichText(std::string_view text) {
    std::string escaped;
    // Reserves the unescaped length; each escaped bracket adds more, so the string may still grow.
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') escaped += "<noparse><</noparse>";
        else escaped += c;
    }
    return escaped;
}

void StringExtension::CopyToClipboard(std::string_view text) { platform::Runtime::Current().clipboard = std::string(text); }

}  // namespace quorvex
