#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvex {

class Base36Encode {
public:
    // The bytes as one little-endian two's-complement integer, in upper-case base 36, most
    // significant digit first. Zero gives the empty text; a negative value gives the digits of its
    // magnitude without a sign.
    static std::string ToBase36String(std::span<const uint8_t> bytes);
};

}  // namespace quorvex
