/*
 * Gives stateless scalar helpers for clamping, blending, stepping and wrapping values. Repeat is
 * the base of the periodic ones: DeltaAngle and PingPong first wrap their input with it, then fold
 * the result.
 */
#pragma once

#include <cmath>

namespace platform {

// Scalar helpers in 32-bit floats, the precision every formula of the game is written for.
class FloatMath {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not a rounding tolerance: adding it to 1 leaves 1.
    static constexpr float Epsilon = 1.401298e-45f;

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. The ends may run downwards: from 10 to 0,
    // the value 4 gives 0.6.
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing on the target here prevents overshoot. A negative maxDelta moves away from the
        // target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    // The shortest signed difference between two angles in degrees.
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, then -20. A half turn
        // comes out as +180.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The floor makes negatives wrap upwards: -1 with length 3 gives 2. The clamp catches rounding
    // at the ends; length must not be zero.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        // Wraps over a there-and-back trip, then folds the second half: t 4 with length 3 gives 2.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
};

}  // namespace platform
