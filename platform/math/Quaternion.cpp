/*
 * Builds rotations from angles, blends and compares them, and reads angles back. Euler chains
 * three AngleAxis turns, and eulerAngles undoes that same order, so the two must change together.
 * Normalize is the common last or first step where unit length matters, and near-zero input yields
 * the identity.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/compat/FloatMath.h"

namespace platform {
namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself; this brings it back to 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor turns a vector first.
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion holds half the angle: 90 degrees about z gives z and w of about 0.7071.
    float half = degrees * FloatMath::Deg2Rad * 0.5f;
    float s = FloatMath::Sin(half);
    return {n.x * s, n.y * s, n.z * s, FloatMath::Cos(half)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity();
    // Dividing by the squared length makes this a true inverse even for raw components: w 2 alone
    // gives w 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1.17549435e-38f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(Dot(a, b));
    if (d > 1.0f) d = 1.0f;
    // Angles below roughly 0.16 degrees report 0, in step with operator==, which uses the same
    // threshold.
    return d > 0.999999f ? 0.0f : FloatMath::Acos(d) * 2.0f * FloatMath::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = FloatMath::Clamp01(t);
    Quaternion to = b;
    float cosine = Dot(a, b);
    // Both signs of b mean the same rotation; flipping it takes the shorter way round.
    if (cosine < 0.0f) {
        cosine = -cosine;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t, wb = t;
    // For nearly equal rotations the sine nears zero and the division turns unstable, so the plain
    // linear weights stay and Normalize restores the length.
    if (cosine < 0.9995f) {
        float angle = FloatMath::Acos(cosine);
        float s = FloatMath::Sin(angle);
        wa = FloatMath::Sin((1.0f - t) * angle) / s;
        wb = FloatMath::Sin(t * angle) / s;
    }
    return Normalize({a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb});
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    if (std::fabs(sinX) >= 0.99999f) {
        // Gimbal lock: the y and z turns share one axis, so z carries none of it.
        ex = std::copysign(FloatMath::PI / 2.0f, sinX);
        ey = FloatMath::Atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        // The branch above has taken values near or past 1, so the arcsine stays within its
        // domain.
        ex = FloatMath::Asin(sinX);
        ey = FloatMath::Atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = FloatMath::Atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {WrapDegrees(ex * FloatMath::Rad2Deg), WrapDegrees(ey * FloatMath::Rad2Deg),
            WrapDegrees(ez * FloatMath::Rad2Deg)};
}

}  // namespace platform
