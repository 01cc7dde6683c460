/*
 * Expands a composite pattern in one left-to-right pass. Literal text is copied, doubled braces
 * become single ones, and an item is parsed into index, alignment and format before its argument
 * is asked for its text. That text is then padded to the width, which is measured in UTF-16 units
 * rather than bytes. Malformed input throws, so no partial output is returned.
 */
#include "platform/compat/Format.h"

#include "platform/Exceptions.h"

namespace platform {

namespace {

// Counts UTF-8 lead bytes and skips continuation bytes (10xxxxxx). A lead byte from 0xF0 up starts
// a four-byte character, which is a surrogate pair in UTF-16: "é" counts 1, an emoji such as
// U+1F600 counts 2.
size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    size_t i = 0;
    const size_t n = pattern.size();
    while (i < n) {
        const char c = pattern[i];
        // An item consumes its own closing brace below, so a '}' met here has to be doubled.
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatException(kBadInputFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        size_t index = 0;
        if (i >= n || pattern[i] < '0' || pattern[i] > '9') throw FormatException(kBadInputFormat);
        while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
            index = index * 10 + static_cast<size_t>(pattern[i] - '0');
            // Checked after each digit, so the multiplication cannot overflow however long the
            // digit run is.
            if (index > 1'000'000) throw FormatException(kBadInputFormat);
            ++i;
        }
        while (i < n && pattern[i] == ' ') ++i;
        int alignment = 0;
        if (i < n && pattern[i] == ',') {
            ++i;
            while (i < n && pattern[i] == ' ') ++i;
            const bool left = i < n && pattern[i] == '-';
            if (left) ++i;
            if (i >= n || pattern[i] < '0' || pattern[i] > '9') throw FormatException(kBadInputFormat);
            while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
                alignment = alignment * 10 + (pattern[i] - '0');
                if (alignment > 1'000'000) throw FormatException(kBadInputFormat);
                ++i;
            }
            if (left) alignment = -alignment;
            while (i < n && pattern[i] == ' ') ++i;
        }
        std::string_view format;
        if (i < n && pattern[i] == ':') {
            const size_t start = ++i;
            while (i < n && pattern[i] != '}' && pattern[i] != '{') ++i;
            format = pattern.substr(start, i - start);
        }
        // The format scan stops at either brace, so a '{' inside an item also ends here and
        // throws.
        if (i >= n || pattern[i] != '}') throw FormatException(kBadInputFormat);
        ++i;
        if (index >= args.size()) {
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        }
        const std::string text = args[index].ToString(format, culture);
        // The sign only picks the side: "ab" gives "   ab" for 5 and "ab   " for -5. Text longer
        // than the width is kept whole.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = Utf16Length(text);
        const std::string padding = width > length ? std::string(width - length, ' ') : std::string();
        out += alignment > 0 ? padding + text : text + padding;
    }
    return out;
}

}  // namespace platform
