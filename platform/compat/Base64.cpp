/*
 * Converts between bytes and Base64 text by passing groups of 24 bits through an integer: three
 * bytes on one side, four 6-bit digits on the other. Only the final group may be short, and '='
 * fills it up to four characters. Decode is TryDecode with the failure turned into an exception.
 */
#include "platform/compat/Base64.h"

#include "platform/Exceptions.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet, giving 0 to 63. It returns -1 for anything else, '=' included, and the
// decoder relies on that to reject misplaced padding.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = static_cast<uint32_t>(bytes[i]) << 16 | static_cast<uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
        // No mask is needed here, as v has only 24 bits.
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte gives two digits and "==", two give three digits and "=": "M" becomes
    // "TQ==" and "Ma" becomes "TWE=".
    if (const size_t rest = bytes.size() - i; rest > 0) {
        const uint32_t v = static_cast<uint32_t>(bytes[i]) << 16 | (rest == 2 ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool Base64::TryDecode(std::string_view text, std::vector<uint8_t>& bytes) {
    if (text.size() % 4 != 0) return false;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding is counted only in the last group; an '=' anywhere else reaches Value and fails.
        const int padding = last ? (text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0) : 0;
        uint32_t v = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int digit = Value(text[i + k]);
            if (digit < 0) return false;
            v = v << 6 | static_cast<uint32_t>(digit);
        }
        // Moves the digits to where a full group would have them. For "TQ==", 19 and 16 give 1232,
        // and shifting by 12 puts 77, the letter M, in the top byte.
        v <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(v));
    }
    // Assigned only on success, so a failed call leaves the caller's bytes alone. Empty text
    // succeeds with no bytes.
    bytes = std::move(out);
    return true;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    if (!TryDecode(text, bytes)) {
        throw FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding characters, or an illegal character among the padding characters.");
    }
    return bytes;
}

}  // namespace platform
