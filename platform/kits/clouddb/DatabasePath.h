#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Database paths are "/"-separated keys. A key is 1-768 bytes of text without control characters
// or any of . $ # [ ] /, so no remote name can reach outside its node or into SQL or a URL
// unescaped. Leading and trailing "/" are ignored; "" is the root.
class DatabasePath {
public:
    // Raises ArgumentException naming the offending key.
    static std::vector<std::string> Split(std::string_view path);
    static std::string Normalize(std::string_view path);
    static std::string Join(std::string_view parent, std::string_view key);
    static void ValidateKey(std::string_view key);
    // Every member name inside the value must be a valid key.
    static void ValidateValue(const nlohmann::ordered_json& value);
};

}  // namespace platform
