#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Text rules of the managed runtime over UTF-8 strings: lengths in UTF-16 units, invariant case
// mapping (Unicode simple mappings), ordinal comparisons, Unicode classes and trimming.
class Text {
public:
    // Code points from U+10000 count two units. Bytes that are not valid UTF-8 count one each.
    static size_t Utf16Length(std::string_view text);
    static std::u16string ToUtf16(std::string_view text);
    // Lone surrogates become U+FFFD.
    static std::string FromUtf16(std::u16string_view text);

    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
    // Ordinal comparison after invariant upper-casing of each character.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // A letter of any script (general category L) or a decimal digit (Nd).
    static bool IsLetterOrDigit(char32_t c);
    // Unicode white space: categories Zs, Zl, Zp, and U+0009-U+000D, U+0085.
    static bool IsWhiteSpace(char32_t c);
    // Removes leading and trailing Unicode white space.
    static std::string_view Trim(std::string_view text);

    // Form-URL encoding: the unreserved letters, digits and "-._~" stay; a space becomes "+";
    // every other byte of the UTF-8 text (a literal "+" included) becomes %XX, upper-case hex.
    static std::string FormUrlEncode(std::string_view text);

    // A 32-bit hash that is the same on every run and platform (FNV-1a over the UTF-8 bytes), for
    // name and property identifiers.
    static uint32_t StableHash(std::string_view text);
};

}  // namespace platform
