/*
 * Walks UTF-8 text one code point at a time to measure, convert, case-map, compare and trim it.
 * These walks share one decoder, which consumes at least one byte per call and flags malformed
 * bytes, leaving the caller to count, copy, replace or compare them. Form encoding and hashing
 * work on raw bytes instead. Case mappings and character categories come from ICU.
 */
#include "platform/compat/Text.h"

#include <unicode/uchar.h>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i] and advances i. A byte that starts no valid sequence is
// returned as it is with `valid` false, so callers can keep it unchanged.
char32_t Decode(std::string_view text, size_t& i, bool& valid) {
    const unsigned char b0 = static_cast<unsigned char>(text[i]);
    valid = true;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // The lead byte gives the length and the top bits of the code point. For E2 82 AC the length
    // is 3 and cp goes from 2 to 0x82 to 0x20AC as each later byte adds six bits.
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    }
    // Length 0 is a stray continuation byte or a byte from F8 up; the other case is a sequence cut
    // off by the end of the text. Only one byte is consumed, so decoding resumes at the very next
    // one.
    if (length == 0 || i + length > text.size()) {
        valid = false;
        ++i;
        return b0;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            valid = false;
            ++i;
            return b0;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach. Surrogates are not characters in UTF-8 and are rejected too.
    const char32_t minimum = length == 2 ? 0x80 : (length == 3 ? 0x800 : 0x10000);
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        valid = false;
        ++i;
        return b0;
    }
    i += length;
    return cp;
}

// Appends one to four bytes without checking cp, so callers must replace lone surrogates
// beforehand, as FromUtf16 does.
void Encode(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Maps each code point to exactly one other, whose byte length may differ, so the reserved size is
// only an estimate. Malformed bytes are copied unchanged.
template <class Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        bool valid = true;
        const char32_t cp = Decode(text, i, valid);
        if (!valid) out.append(text.substr(start, i - start));
        else Encode(out, static_cast<char32_t>(map(static_cast<UChar32>(cp))));
    }
    return out;
}

}  // namespace

size_t Text::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        bool valid = true;
        const char32_t cp = Decode(text, i, valid);
        units += valid && cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::u16string Text::ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        bool valid = true;
        char32_t cp = Decode(text, i, valid);
        // One replacement per malformed byte keeps the result as long as Utf16Length says.
        if (!valid) cp = kReplacement;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives the pair D83D
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Text::FromUtf16(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // A high surrogate forms a pair only with a low one directly after it; the length test
        // must come before text[i + 1] is read.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            Encode(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            Encode(out, kReplacement);
        } else {
            Encode(out, u);
        }
    }
    return out;
}

std::string Text::ToUpperInvariant(std::string_view text) { return MapCase(text, u_toupper); }

std::string Text::ToLowerInvariant(std::string_view text) { return MapCase(text, u_tolower); }

// Each side keeps its own position because equal characters may differ in byte length: U+017F
// takes two bytes and matches the one-byte S.
bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool validA = true, validB = true;
        const char32_t ca = Decode(a, i, validA);
        const char32_t cb = Decode(b, j, validB);
        // A lone byte E9 and a valid U+00E9 both decode to 0xE9, so the flags must be compared as
        // well.
        if (validA != validB) return false;
        if (!validA) {
            if (ca != cb) return false;
            continue;
        }
        if (ca != cb && u_toupper(static_cast<UChar32>(ca)) != u_toupper(static_cast<UChar32>(cb))) return false;
    }
    return i == a.size() && j == b.size();
}

bool Text::IsLetterOrDigit(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_ND_MASK)) != 0; }

bool Text::IsWhiteSpace(char32_t c) {
    // These are control characters, which the category mask below does not cover.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_ZS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0;
}

std::string_view Text::Trim(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t next = start;
        bool valid = true;
        const char32_t cp = Decode(text, next, valid);
        if (!valid || !IsWhiteSpace(cp)) break;
        start = next;
    }
    // The scan runs forward and moves end past each character that is not white space, so only the
    // trailing run is left out. Malformed bytes count as text. If all is white space, start has
    // reached the end and the view is empty.
    size_t end = start;
    for (size_t i = start; i < text.size();) {
        bool valid = true;
        const char32_t cp = Decode(text, i, valid);
        if (!valid || !IsWhiteSpace(cp)) end = i;
    }
    return text.substr(start, end - start);
}

std::string Text::FormUrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up index kHex correctly: C3 A9 becomes %C3%A9.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

uint32_t Text::StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace platform
