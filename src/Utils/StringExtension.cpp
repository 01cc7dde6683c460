#include "Utils/StringExtension.h"

#include <cctype>

#include "platform/runtime/Runtime.h"

namespace quorvex {

std::string StringExtension::EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') escaped += "<noparse><</noparse>";
        else escaped += c;
    }
    return escaped;
}

bool StringExtension::IsWebLink(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https" || scheme == "http";
}

void StringExtension::CopyToClipboard(std::string_view text) { platform::Runtime::Current().clipboard = std::string(text); }

}  // namespace quorvex
