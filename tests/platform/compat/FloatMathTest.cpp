/*
 * Checks approximate comparison, rounding and saturating casts against tables, and the
 * trigonometry against both the C library and one fixed hash. The trigonometry tests draw on a
 * deterministic sweep of arguments and on helpers that compare floats by bit pattern. One test
 * bounds the error over the sweep, another covers zeros, infinities, NaN and arguments outside the
 * domain, and the last demands identical bits. Changing the sweep or the order of calls in that
 * last test changes its hash even when the functions stay the same.
 */
#include "platform/compat/FloatMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"

using namespace platform;

namespace quorvex::tests::FloatMathTest {

// The allowed gap grows with the operands: 0.0005 is close enough at 1000, but 0.000002 is too
// much at 1. Near zero a tiny absolute allowance takes over, which admits 1e-44 and refuses 1e-40.
TEST(FloatMath, ApproximatelyUsesARelativeTolerance) {
    const struct {
        float a, b;
        bool same;
    } cases[] = {
        {1.0f, 1.0f + 5e-7f, true},   {1.0f, 1.000002f, false}, {1000.0f, 1000.0005f, true}, {1000.0f, 1000.002f, false},
        {0.0f, 1e-44f, true},         {0.0f, 1e-40f, false},    {-1.0f, 1.0f, false},        {0.0f, -0.0f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatMath::Approximately(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(Math, HalvesToEvenUnlessAskedAndSaturatingCasts) {
    const struct {
        double value;
        double even, away;
    } cases[] = {{2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {0.5, 0, 1}, {1.4999, 1, 1}, {-0.5, -0.0, -1}};
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the -0.0 in the table does not check the sign of
    // the result.
    for (const auto& c : cases) {
        EXPECT_EQ(Math::Round(c.value), c.even) << c.value;
        EXPECT_EQ(Math::Round(c.value, MidpointRounding::AwayFromZero), c.away) << c.value;
    }
    EXPECT_EQ(FloatMath::RoundToInt(2.5f), 2);
    EXPECT_EQ(FloatMath::RoundToInt(-3.5f), -4);
    EXPECT_EQ(FloatMath::RoundToInt(1e20f), INT32_MAX);
    // 1.25 is exact in binary and therefore a true tie, which goes to the even digit, 1.2.
    EXPECT_EQ(Math::Round(1.25, 1), 1.2);
    EXPECT_EQ(Math::Round(1.35, 1, MidpointRounding::AwayFromZero), 1.4);
    EXPECT_THROW(Math::Round(1.0, 16), ArgumentOutOfRangeException);
    EXPECT_EQ(FloatMath::RoundToInt(std::nanf("")), 0);
}

TEST(Math, TruncateToSaturatesAtEitherEndAndMapsNaN) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const struct {
        double value;
        int32_t i32;
        int64_t i64;
        uint8_t u8;
        uint64_t u64;
    } cases[] = {
        {-2.9, -2, -2, 0, 0},
        {2.9, 2, 2, 2, 2},
        {-0.9, 0, 0, 0, 0},
        {nan, 0, 0, 0, 0},
        {inf, INT32_MAX, INT64_MAX, 255, UINT64_MAX},
        {-inf, INT32_MIN, INT64_MIN, 0, 0},
        {2147483647.5, INT32_MAX, 2147483647, 255, 2147483647},
        {2147483648.0, INT32_MAX, 2147483648, 255, 2147483648},
        {-2147483648.9, INT32_MIN, -2147483648, 0, 0},
        {-2147483649.0, INT32_MIN, -2147483649, 0, 0},
        {256.0, 256, 256, 255, 256},
        // The largest doubles below 2^63 and 2^64 convert exactly; 2^63 and 2^64 themselves are past.
        {9223372036854774784.0, INT32_MAX, 9223372036854774784, 255, 9223372036854774784u},
        {9223372036854775808.0, INT32_MAX, INT64_MAX, 255, 9223372036854775808u},
        {18446744073709549568.0, INT32_MAX, INT64_MAX, 255, 18446744073709549568u},
        {18446744073709551616.0, INT32_MAX, INT64_MAX, 255, UINT64_MAX},
        {-9223372036854775808.0, INT32_MIN, INT64_MIN, 0, 0},
        {-1e300, INT32_MIN, INT64_MIN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Math::TruncateTo<int32_t>(c.value), c.i32) << c.value;
        EXPECT_EQ(Math::TruncateTo<int64_t>(c.value), c.i64) << c.value;
        EXPECT_EQ(Math::TruncateTo<uint8_t>(c.value), c.u8) << c.value;
        EXPECT_EQ(Math::TruncateTo<uint64_t>(c.value), c.u64) << c.value;
    }
    // The second argument replaces the result for NaN only; infinity still saturates.
    EXPECT_EQ(Math::TruncateTo<int32_t>(nan, 7), 7);
    EXPECT_EQ(Math::TruncateTo<int32_t>(inf, 7), INT32_MAX);
    EXPECT_EQ(Math::TruncateTo<int16_t>(std::nanf(""), int16_t{-1}), -1);
}

namespace {

// Copying the bytes is the well-defined way to read a float's bits. Comparing them also separates
// 0.0 from -0.0, which == does not.
uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The distance in representable floats, across zero too.
int64_t UlpDistance(float a, float b) {
    // Float bits are sign and magnitude, so as integers the negative ones run backwards.
    // Subtracting from INT32_MIN turns them round: -0.0 has the bits INT32_MIN and maps to 0, and
    // the next float below it maps to -1. Both zeros are thus 0 apart, and a check on the sign of
    // zero has to compare Bits instead. The 64-bit type keeps the subtractions from overflowing.
    const auto ordered = [](float v) {
        const int64_t bits = static_cast<int32_t>(Bits(v));
        return bits < 0 ? INT32_MIN - bits : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// A reproducible sweep of arguments: small steps near zero, then out to a few hundred radians.
std::vector<float> Arguments() {
    std::vector<float> values;
    // The state must not start at zero, because shifts and xors would keep it there for good.
    uint32_t state = 2463534242u;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dropping eight bits leaves 24, which a float holds exactly, and dividing by 2^24 only
        // changes the exponent. The result lies in [0, 1) without any rounding.
        const float unit = static_cast<float>(state >> 8) / 16777216.0f;
        // Consecutive values cycle through four ranges: within 0.001, 2, 30 and 400 of zero. With
        // unit 0.75 in the second range, the value pushed is (1.5 - 1) * 2 = 1.
        const float scale = i % 4 == 0 ? 1e-3f : (i % 4 == 1 ? 2.0f : (i % 4 == 2 ? 30.0f : 400.0f));
        values.push_back((unit * 2.0f - 1.0f) * scale);
    }
    return values;
}

}  // namespace

TEST(FloatMath, TrigonometryIsWithinAnUlpOfTheLibrary) {
    const struct {
        const char* name;
        float (*ours)(float);
        float (*library)(float);
        // Asin and acos accept only -1 to 1, so the sweep's reach of 400 is scaled down for them.
        float argumentScale;
    } functions[] = {
        {"sin", FloatMath::Sin, [](float v) { return std::sin(v); }, 1.0f},
        {"cos", FloatMath::Cos, [](float v) { return std::cos(v); }, 1.0f},
        {"tan", FloatMath::Tan, [](float v) { return std::tan(v); }, 1.0f},
        {"atan", FloatMath::Atan, [](float v) { return std::atan(v); }, 1.0f},
        {"asin", FloatMath::Asin, [](float v) { return std::asin(v); }, 1.0f / 400.0f},
        {"acos", FloatMath::Acos, [](float v) { return std::acos(v); }, 1.0f / 400.0f},
    };
    const auto arguments = Arguments();
    for (const auto& f : functions) {
        int64_t worst = 0;
        float worstAt = 0;
        for (float argument : arguments) {
            const float v = std::clamp(argument * f.argumentScale, -1e6f, 1e6f);
            const int64_t distance = UlpDistance(f.ours(v), f.library(v));
            // The argument is kept along with the distance, so a failure names the input that
            // caused the largest error.
            if (distance > worst) worst = distance, worstAt = v;
        }
        EXPECT_LE(worst, 1) << f.name << " at " << worstAt;
    }
    int64_t worst = 0;
    // Neighbours form the pairs, so a y within 0.001 meets an x within 2, and a y within 30 meets
    // an x within 400.
    for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
        worst = std::max(worst, UlpDistance(FloatMath::Atan2(arguments[i], arguments[i + 1]),
                                            std::atan2(arguments[i], arguments[i + 1])));
    }
    EXPECT_LE(worst, 1) << "atan2";
}

TEST(FloatMath, TrigonometryEdgesMatchTheLibrary) {
    const float inf = std::numeric_limits<float>::infinity();
    const float zeros[] = {0.0f, -0.0f};
    const float others[] = {1.0f, -1.0f, inf, -inf, 1e-40f, -3e38f};
    // The pairs cover zero with zero, zero with each other value in both orders, and the other
    // values among themselves: 4 + 24 + 36 = 64. The subnormal 1e-40 and the huge -3e38 push the
    // quotient of y and x out of float range.
    std::vector<std::pair<float, float>> pairs;
    for (float a : zeros)
        for (float b : zeros) pairs.emplace_back(a, b);
    for (float a : zeros)
        for (float b : others) pairs.emplace_back(a, b), pairs.emplace_back(b, a);
    for (float a : others)
        for (float b : others) pairs.emplace_back(a, b);
    for (const auto& [y, x] : pairs)
        EXPECT_LE(UlpDistance(FloatMath::Atan2(y, x), std::atan2(y, x)), 1) << "atan2(" << y << ", " << x << ")";
    // UlpDistance cannot see the sign of a zero, so the negative zero is checked by its bits.
    EXPECT_EQ(Bits(FloatMath::Atan2(-0.0f, 1.0f)), Bits(-0.0f));
    for (float v : {-1.0f, 1.0f, 0.0f, -0.0f, 1e-30f}) {
        EXPECT_EQ(FloatMath::Asin(v), std::asin(v)) << v;
        EXPECT_EQ(FloatMath::Acos(v), std::acos(v)) << v;
    }
    // The first value is the closest float above 1, so even the smallest step outside the domain
    // must give NaN.
    for (float bad : {1.0000001f, -2.0f, std::nanf("")}) {
        EXPECT_TRUE(std::isnan(FloatMath::Asin(bad))) << bad;
        EXPECT_TRUE(std::isnan(FloatMath::Acos(bad))) << bad;
    }
    for (float bad : {inf, -inf, std::nanf("")}) {
        EXPECT_TRUE(std::isnan(FloatMath::Sin(bad)));
        EXPECT_TRUE(std::isnan(FloatMath::Cos(bad)));
        EXPECT_TRUE(std::isnan(FloatMath::Tan(bad)));
    }
    EXPECT_TRUE(std::isnan(FloatMath::Atan2(std::nanf(""), 1.0f)));
    // Either zero turns by nothing, in the bits the full reduction gives for it.
    for (float zero : {0.0f, -0.0f}) {
        // The C library's sine returns -0.0 for -0.0, but here both zeros must give +0.0. A
        // shortcut that returned its argument would fail, and the sweep would not notice.
        EXPECT_EQ(Bits(FloatMath::Sin(zero)), Bits(0.0f)) << zero;
        EXPECT_EQ(Bits(FloatMath::Cos(zero)), Bits(1.0f)) << zero;
    }
    EXPECT_EQ(FloatMath::Atan(inf), std::atan(inf));
    EXPECT_EQ(FloatMath::Atan(-inf), std::atan(-inf));
}

// The same bits on every machine: this sum of the results' bit patterns was taken once and the
// arm64 build's tests, run under emulation, check it too (the C library's own versions fail that).
TEST(FloatMath, TrigonometryGivesTheSameBitsOnEveryMachine) {
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](float v) {
        // Xor followed by a multiplication makes the result depend on the order of the values. The
        // unsigned product wraps modulo 2^64, which is well defined.
        hash ^= Bits(v);
        hash *= 1099511628211ull;
    };
    const auto arguments = Arguments();
    // These pairs overlap, unlike those in the accuracy test: each argument but the last serves as
    // y, with its successor as x.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        const float v = arguments[i];
        mix(FloatMath::Sin(v));
        mix(FloatMath::Cos(v));
        mix(FloatMath::Tan(v));
        mix(FloatMath::Atan(v));
        mix(FloatMath::Asin(v / 400.0f));
        mix(FloatMath::Acos(v / 400.0f));
        mix(FloatMath::Atan2(v, arguments[i + 1]));
    }
    // One differing bit in a single result is enough to fail here. A deliberate change to a
    // function, the sweep or the call order needs this number taken again.
    EXPECT_EQ(hash, 3275783831770216905u);
}

}  // namespace quorvex::tests::FloatMathTest
