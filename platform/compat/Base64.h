#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, padded, no line breaks). Decoding is strict: any character
// outside the alphabet (white space included), a length that is not a multiple of four, or
// misplaced padding is a failure.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Raises FormatException on bad text.
    static std::vector<uint8_t> Decode(std::string_view text);
    static bool TryDecode(std::string_view text, std::vector<uint8_t>& bytes);
};

}  // namespace platform
