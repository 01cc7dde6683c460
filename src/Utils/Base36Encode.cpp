/*
 * Writes a byte integer as base-36 text by repeated long division on its own copy, leaving the
 * caller's bytes untouched.
 */
#include "Utils/Base36Encode.h"

#include <algorithm>
#include <vector>

namespace quorvex {

std::string Base36Encode::ToBase36String(std::span<const uint8_t> bytes) {
    static constexpr char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<uint8_t> magnitude(bytes.begin(), bytes.end());
    if (!magnitude.empty() && (magnitude.back() & 0x80) != 0) {
        // Two's complement negation: invert, then add one.
        unsigned carry = 1;
        // The carry ripples from the lowest byte up: the single byte FF becomes 00 + 1, magnitude
        // 1.
        for (uint8_t& b : magnitude) {
            const unsigned sum = static_cast<uint8_t>(~b) + carry;
            b = static_cast<uint8_t>(sum);
            carry = sum >> 8;
        }
    }
    std::string digits;
    size_t top = magnitude.size();
    while (top > 0 && magnitude[top - 1] == 0) --top;
    while (top > 0) {
        unsigned remainder = 0;
        // One pass divides the whole number by 36, top byte first; the remainder is the next
        // lowest digit. Bytes 00 01 (256) leave 7, remainder 4, so the text is "74".
        for (size_t i = top; i-- > 0;) {
            const unsigned value = remainder << 8 | magnitude[i];
            magnitude[i] = static_cast<uint8_t>(value / 36);
            remainder = value % 36;
        }
        digits += alphabet[remainder];
        while (top > 0 && magnitude[top - 1] == 0) --top;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace quorvex
