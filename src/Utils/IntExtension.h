#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvex {

class IntExtension {
public:
    // Skips as many characters as the prefix has, without comparing them, and reads the rest as
    // a 32-bit integer of the device culture.
    static std::pair<bool, int32_t> TryParseAfterPrefix(std::string_view fullText, std::string_view prefix);
    // Every occurrence of every prefix, in text order (ties in list order); the number after each
    // runs up to the next occurrence. Stretches that are empty, unreadable or overlapped by the
    // next occurrence are skipped.
    static std::vector<int32_t> TryParseAfterPrefixes(std::string_view fullText, std::span<const std::string> prefixes);
};

}  // namespace quorvex
