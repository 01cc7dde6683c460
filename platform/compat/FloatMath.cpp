#include "platform/compat/FloatMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/compat/Math.h"

namespace platform {

namespace {

constexpr double HalfPi = 1.57079632679489661923;
constexpr double QuarterPi = 0.78539816339744830962;
constexpr double Pi = 3.14159265358979323846;
// π/2 split so that k × HalfPiHigh is exact for the k a float argument can need.
constexpr double HalfPiHigh = 1.57079632673412561417;  // 33 significant bits
constexpr double HalfPiLow = 6.07710050650619224932e-11;

// Taylor series on |r| ≤ π/4 by Horner, to below a double's rounding: the coefficients are
// (−1)^n / (2n + 1)! for sin and (−1)^n / (2n)! for cos.
constexpr int SeriesTerms = 10;

constexpr std::array<double, SeriesTerms> SeriesCoefficients(int first) {
    std::array<double, SeriesTerms> coefficients{};
    double factorial = 1.0;
    for (int k = 1; k <= first; ++k) factorial *= k;
    for (int n = 0; n < SeriesTerms; ++n) {
        coefficients[n] = (n % 2 == 0 ? 1.0 : -1.0) / factorial;
        const int k = first + 2 * n;
        factorial *= static_cast<double>((k + 1) * (k + 2));
    }
    return coefficients;
}

constexpr auto SinCoefficients = SeriesCoefficients(1);
constexpr auto CosCoefficients = SeriesCoefficients(0);

double Horner(const std::array<double, SeriesTerms>& coefficients, double r2) {
    double sum = coefficients[SeriesTerms - 1];
    for (int n = SeriesTerms - 2; n >= 0; --n) sum = sum * r2 + coefficients[n];
    return sum;
}

double SinSeries(double r) { return r * Horner(SinCoefficients, r * r); }
double CosSeries(double r) { return Horner(CosCoefficients, r * r); }

// sin and cos of x, with x reduced to r = x − k·π/2, |r| ≤ π/4 (k's low two bits pick the quadrant).
struct Reduced {
    double r;
    int quadrant;
};

Reduced Reduce(float x) {
    const double k = std::nearbyint(static_cast<double>(x) / HalfPi);
    return {(static_cast<double>(x) - k * HalfPiHigh) - k * HalfPiLow, static_cast<int>(std::fmod(k, 4.0) + 4.0) & 3};
}

// atan on [0, ∞) by atan(t) = π/4 + atan((t − 1)/(t + 1)) and two halvings of the angle,
// which leave |u| ≤ 0.1 for the series.
double AtanPositive(double t) {
    double offset = 0.0;
    if (t > 1.0) {
        offset = HalfPi;
        t = -1.0 / t;
    }
    if (t > 0.41421356237309504880) {
        offset += QuarterPi;
        t = (t - 1.0) / (t + 1.0);
    } else if (t < -0.41421356237309504880) {
        offset -= QuarterPi;
        t = (t + 1.0) / (1.0 - t);
    }
    double scale = 1.0;
    for (int i = 0; i < 2; ++i) {
        t = t / (1.0 + std::sqrt(1.0 + t * t));
        scale *= 2.0;
    }
    const double t2 = t * t;
    double power = t, sum = t;
    for (int n = 3; n <= 19; n += 2) {
        power *= -t2;
        sum += power / static_cast<double>(n);
    }
    return offset + scale * sum;
}

double AtanSigned(double t) { return t < 0.0 ? -AtanPositive(-t) : AtanPositive(t); }

// sin of r + quadrant·π/2; cos is the same a quadrant on.
double SinInQuadrant(double r, int quadrant) {
    switch (quadrant & 3) {
        case 0: return SinSeries(r);
        case 1: return CosSeries(r);
        case 2: return -SinSeries(r);
        default: return -CosSeries(r);
    }
}

}  // namespace

// Most angles a frame turns through are zero (Box2D rotates every unturned body by one each step):
// those skip the reduction, with the bits it gives for either zero.
float FloatMath::Sin(float radians) {
    if (radians == 0.0f) return 0.0f;
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    const Reduced x = Reduce(radians);
    return static_cast<float>(SinInQuadrant(x.r, x.quadrant));
}

float FloatMath::Cos(float radians) {
    if (radians == 0.0f) return 1.0f;
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    const Reduced x = Reduce(radians);
    return static_cast<float>(SinInQuadrant(x.r, x.quadrant + 1));
}

float FloatMath::Tan(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    const Reduced x = Reduce(radians);
    const double s = SinSeries(x.r), c = CosSeries(x.r);
    return static_cast<float>((x.quadrant & 1) == 0 ? s / c : -c / s);
}

float FloatMath::Atan(float value) {
    if (std::isnan(value)) return value;
    return static_cast<float>(AtanSigned(static_cast<double>(value)));
}

float FloatMath::Atan2(float y, float x) {
    if (std::isnan(y) || std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
    const double sign = std::signbit(y) ? -1.0 : 1.0;
    double angle = 0.0;
    if (std::isinf(x) && std::isinf(y)) {
        angle = x > 0 ? QuarterPi : 3.0 * QuarterPi;
    } else if (std::isinf(x) || (y == 0.0f && x != 0.0f)) {
        angle = x > 0 ? 0.0 : Pi;
    } else if (x == 0.0f) {
        // atan2(±0, ±0) follows the signs as the C library does; a zero x otherwise points up or down.
        angle = y != 0.0f ? HalfPi : (std::signbit(x) ? Pi : 0.0);
    } else if (std::isinf(y)) {
        angle = HalfPi;
    } else {
        const double ratio = std::fabs(static_cast<double>(y) / static_cast<double>(x));
        angle = x > 0 ? AtanPositive(ratio) : Pi - AtanPositive(ratio);
    }
    return static_cast<float>(sign * angle);
}

float FloatMath::Asin(float value) {
    if (!(std::fabs(value) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double v = value;
    if (std::fabs(v) == 1.0) return static_cast<float>(v * HalfPi);
    return static_cast<float>(AtanSigned(v / std::sqrt((1.0 - v) * (1.0 + v))));
}

// 2·atan(√((1 − v)/(1 + v))) keeps its precision near 1, where acos is small.
float FloatMath::Acos(float value) {
    if (!(std::fabs(value) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double v = value;
    if (v == -1.0) return static_cast<float>(Pi);
    return static_cast<float>(2.0 * AtanPositive(std::sqrt((1.0 - v) / (1.0 + v))));
}

bool FloatMath::Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

int32_t FloatMath::RoundToInt(float value) { return Math::TruncateTo<int32_t>(std::nearbyint(static_cast<double>(value))); }

}  // namespace platform
