#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Parses a content document with bounds: texts above maxBytes and nesting below maxDepth are
// refused before anything is built, so hostile bytes cannot exhaust memory or the stack.
class ContentJson {
public:
    static constexpr size_t defaultMaxBytes = 64u << 20;
    static constexpr int defaultMaxDepth = 128;

    // Throws InvalidDataException "{where}: {reason}".
    static nlohmann::ordered_json Parse(std::string_view text, const std::string& where,
                                        size_t maxBytes = defaultMaxBytes, int maxDepth = defaultMaxDepth);
};

}  // namespace platform
