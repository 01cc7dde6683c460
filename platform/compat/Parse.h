#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/compat/Culture.h"

namespace platform {

// Text to values with the managed runtime's rules. The Try forms return false and leave the
// result alone; the others raise FormatException (bad text) or OverflowException (out of range).
class Parse {
public:
    // White space around (tab, LF, VT, FF, CR, space), one leading sign of the culture, ASCII
    // digits. No group separators, point or exponent: " -12 " passes, "1,000", "1e3" and "12abc"
    // fail, and so does a value out of range.
    static bool TryInt32(std::string_view text, int32_t& result, const Culture& culture = Culture::Invariant());
    static bool TryInt64(std::string_view text, int64_t& result, const Culture& culture = Culture::Invariant());
    static bool TryUInt16(std::string_view text, uint16_t& result, const Culture& culture = Culture::Invariant());
    static bool TryUInt32(std::string_view text, uint32_t& result, const Culture& culture = Culture::Invariant());
    static bool TryUInt64(std::string_view text, uint64_t& result, const Culture& culture = Culture::Invariant());
    static int32_t Int32(std::string_view text, const Culture& culture = Culture::Invariant());
    static int64_t Int64(std::string_view text, const Culture& culture = Culture::Invariant());

    // The float style: white space around, a leading sign, the culture's decimal separator, group
    // separators before it, an exponent, and the culture's NaN and infinity symbols in any case.
    // Magnitudes beyond the type give infinity, as the runtime does.
    static bool TryDouble(std::string_view text, double& result, const Culture& culture = Culture::Invariant());
    static bool TryFloat(std::string_view text, float& result, const Culture& culture = Culture::Invariant());
    static double Double(std::string_view text, const Culture& culture = Culture::Invariant());
    static float Float(std::string_view text, const Culture& culture = Culture::Invariant());

    // "true" or "false" in any case, with white space around.
    static bool TryBool(std::string_view text, bool& result);
    static bool Bool(std::string_view text);

    template <class E>
    struct EnumName {
        std::string_view name;
        E value;
    };

    // Defined member names only, with white space around: integer text and comma lists fail, so
    // no undefined value comes in from outside.
    template <class E>
    static bool TryEnum(std::string_view text, std::span<const EnumName<E>> names, bool ignoreCase, E& result) {
        const std::string_view trimmed = TrimWhite(text);
        for (const auto& entry : names) {
            if (ignoreCase ? EqualsIgnoreAsciiCase(entry.name, trimmed) : entry.name == trimmed) {
                result = entry.value;
                return true;
            }
        }
        return false;
    }

    static std::string_view TrimWhite(std::string_view text);
    static bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);
};

}  // namespace platform
