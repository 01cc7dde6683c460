#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// The engine's float helpers.
class FloatMath {
public:
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // The trigonometry below gives the same bits on every machine: the C library's float versions
    // differ between x86-64 and arm64 in the last bit, and one bit in a steering angle is enough
    // for two replays of one seed to part. Computed in double from + − × ÷ and sqrt only, then
    // rounded once to float; within an ulp of the library's.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // The shortest signed difference between two angles in degrees.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // |b − a| < max(1e-6 × max(|a|, |b|), 8 × Epsilon), in float arithmetic.
    static bool Approximately(float a, float b);
    // Halves to even: RoundToInt(2.5f) is 2, RoundToInt(-0.5f) is 0. Saturates at the int ends.
    static int32_t RoundToInt(float value);
};

}  // namespace platform
