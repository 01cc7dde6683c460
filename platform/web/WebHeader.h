#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WebHeader {
    std::string name;
    std::string value;
    bool operator==(const WebHeader&) const = default;
};

// HTTP header names compare without regard to case.
bool HeaderNameEquals(std::string_view a, std::string_view b);
std::optional<std::string> FindHeader(const std::vector<WebHeader>& headers, std::string_view name);
// Replaces the value of a header of the same name, or appends it.
void SetHeader(std::vector<WebHeader>& headers, std::string name, std::string value);

}  // namespace platform
