/*
 * Supplies the 2D vector with its arithmetic, lengths, angles and stepping. Longer operations
 * build on the small ones: magnitude on sqrMagnitude, SignedAngle on Angle, ClampMagnitude on
 * normalized. The methods work on copies, except the compound assignments, which change the vector
 * itself.
 */
#pragma once

#include <cmath>

#include "platform/compat/FloatMath.h"

namespace platform {

struct Vector3;

// A 2D vector in 32-bit floats. Equality is approximate, as game code compares positions with it.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, implicitly. It is only declared here because Vector3 is still incomplete; the body
    // stands at the end of Vector3.h, which code using this conversion must include.
    constexpr Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero below a magnitude of 1e-5 rather than a division by almost nothing.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 delta = target - current;
        float distance = delta.magnitude();
        // The zero test matters for a negative step, where the first test fails and the division
        // below would be by zero.
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        // From (0, 0) towards (3, 4) with a step of 2.5, the distance is 5 and the result (1.5,
        // 2).
        return current + delta / distance * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // Comparing squares spares the root for vectors already short enough: (3, 4) with limit 1
        // has 25 > 1 and becomes (0.6, 0.8).
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    // Degrees between the two directions, 0 to 180.
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // With a zero vector there is no direction to measure, so the angle is 0.
        if (denominator < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denominator;
        // Rounding can push the cosine just past 1, where the arccosine is undefined.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return FloatMath::Acos(c) * 57.29578f;
    }
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign of the cross product tells the side: right to up gives +90, up to right -90.
        // Opposite directions have cross product 0 and give +180.
        float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * sign;
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Vectors less than about 1e-5 apart are equal, so this suits neither hashing nor exact change
    // checks.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace platform
