#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit identifier kept in text order (the bytes as the "N" form reads). ToByteArray gives the
// GUID byte order, whose first three groups are little-endian.
class Guid {
public:
    using RandomBytes = std::function<void(std::span<uint8_t>)>;

    constexpr Guid() = default;
    // From 16 bytes in GUID byte order (the inverse of ToByteArray).
    explicit Guid(std::span<const uint8_t, 16> guidOrderBytes);

    static const Guid Empty;

    // A random version-4 GUID from the random byte source (getrandom unless replaced).
    static Guid NewGuid();
    // nullptr restores getrandom.
    static void SetRandomSource(RandomBytes source);

    // Accepts the "D", "N", "B" ({D}) and "P" ((D)) forms in either case, with white space around.
    // Anything else raises FormatException.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    // "D" (default): 36 lower-case characters in groups 8-4-4-4-12; "N": 32 digits; "B" and "P"
    // wrap the D form in braces or parentheses. Other formats raise FormatException.
    std::string ToString(std::string_view format = "D") const;
    std::array<uint8_t, 16> ToByteArray() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};  // text order
};

inline constexpr Guid Guid::Empty{};

}  // namespace platform
