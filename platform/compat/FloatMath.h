#pragma once

#include <cstdint>

namespace platform {

// The engine's float helpers.
class FloatMath {
public:
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = 1.401298e-45f;

    // |b − a| < max(1e-6 × max(|a|, |b|), 8 × Epsilon), in float arithmetic.
    static bool Approximately(float a, float b);
    // Halves to even: RoundToInt(2.5f) is 2, RoundToInt(-0.5f) is 0. Saturates at the int ends.
    static int32_t RoundToInt(float value);
};

}  // namespace platform
