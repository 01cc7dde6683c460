/*
 * Turns outside text into one quoted, printable piece of a log line. Quote walks the input once
 * from left to right: ASCII bytes are copied or escaped on the spot, while a byte from 0x80 up
 * goes to Sequence, which decodes one UTF-8 character strictly. A decoded character is copied
 * whole, or written as its code point if IsLayoutControl picks it. A byte that starts no valid
 * sequence is written in hex and the walk resumes at the very next byte.
 */
#include "platform/log/LogText.h"

#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

void AppendByte(std::string& out, unsigned char byte) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

void AppendPoint(std::string& out, char32_t point) {
    char escape[12];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(point));
    out += escape;
}

// Characters that move, turn or end a line on a screen or in a viewer.
bool IsLayoutControl(char32_t point) {
    return (point >= 0x80 && point <= 0x9F) || point == 0x200E || point == 0x200F || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at the start of text and its code point; 0 when the
// first byte starts none.
size_t Sequence(std::string_view text, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Smallest code point each length may carry, indexed by length. It rejects overlong forms: C0
    // AF decodes to 0x2F, below the 0x80 that two bytes need.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E2 80 A8 thus starts at 2, grows to 0x80 and ends as 0x2028.
    point = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string LogText::Quote(std::string_view text, size_t maxBytes) {
    std::string out;
    out.reserve((text.size() < maxBytes ? text.size() : maxBytes) + 2);
    out += '"';
    size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            // The limit counts input bytes, not output, so escapes can make the result longer than
            // maxBytes.
            if (at + 1 > maxBytes) break;
            switch (byte) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (byte < 0x20 || byte == 0x7F) AppendByte(out, byte);
                    else out += static_cast<char>(byte);
            }
            ++at;
            continue;
        }
        char32_t point = 0;
        const size_t length = Sequence(text.substr(at), point);
        // The whole sequence must fit, so a cut never splits a character: with maxBytes 4, three
        // letters and a two-byte character stop after the letters.
        if (at + (length ? length : 1) > maxBytes) break;
        if (length == 0) {
            AppendByte(out, byte);
            ++at;
            continue;
        }
        if (IsLayoutControl(point)) AppendPoint(out, point);
        else out.append(text.substr(at, length));
        at += length;
    }
    out += '"';
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace platform
