/*
 * Looks up and updates headers in a plain list by linear scan, acting on the first name that
 * matches without regard to case.
 */
#include "platform/web/WebHeader.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool HeaderNameEquals(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> FindHeader(const std::vector<WebHeader>& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (HeaderNameEquals(header.name, name)) return header.value;
    }
    return std::nullopt;
}

void SetHeader(std::vector<WebHeader>& headers, std::string name, std::string value) {
    for (auto& header : headers) {
        if (HeaderNameEquals(header.name, name)) {
            // The stored name keeps its spelling, and later duplicates stay untouched.
            header.value = std::move(value);
            return;
        }
    }
    headers.push_back({std::move(name), std::move(value)});
}

}  // namespace platform
