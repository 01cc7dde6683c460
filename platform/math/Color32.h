/*
 * Stores a colour in four bytes and converts implicitly to and from Color. Going to bytes clamps
 * and rounds each channel; equality here is exact, unlike that of Color.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/compat/Math.h"
#include "platform/math/Color.h"

namespace platform {

// RGBA in bytes, as text meshes and vertex colours keep them.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static uint8_t ToByte(float v) {
        float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Rounds to the nearest step before narrowing: 0.5 becomes 127.5, then 128. Clamping first
        // keeps the result within 0 to 255.
        return Math::TruncateTo<uint8_t>(std::round(clamped * 255.0f));
    }
};

}  // namespace platform
