/*
 * Pins how Decimal parses, computes, rounds, converts and compares, using nothing but its public
 * calls. Many checks compare ToString output instead of values, because equality ignores trailing
 * zeros (1.50 equals 1.5) while the text shows the scale that was kept. Parse supplies the
 * operands that an integer constructor cannot express, so a parsing fault also shows up in the
 * arithmetic and conversion tests.
 */
#include "platform/compat/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

using namespace platform;

// An exponent moves the point and uses up fraction digits first, so 1.50e1 is 15.0 but 1e3 is
// plain 1000. At most 28 fraction digits stay: a tail of 05 in places 28 and 29 is a tie that
// falls to the even 0, and a tail of 15 rises to the even 2.
TEST(Decimal, ParseKeepsScaleAndRoundsExcessDigitsToEven) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"  -12.50 ", "-12.50"},
        {"+0.0", "0.0"},
        {"1e3", "1000"},
        {"1.5e1", "15"},
        {"1.50e1", "15.0"},
        {"1E-3", "0.001"},
        {"99999999999999999999", "99999999999999999999"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.1234567890123456789012345678901", "0.1234567890123456789012345679"},
        {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
        {"1.00000000000000000000000000015", "1.0000000000000000000000000002"},
        {"1e-40", "0.0000000000000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Decimal::Parse(c.text).ToString(), c.value) << c.text;

    for (const char* bad : {"", " ", "12abc", "1,000", ".", "1e", "--1", "0x10", "1 2", "NaN"}) {
        Decimal ignored;
        EXPECT_FALSE(Decimal::TryParse(bad, ignored)) << bad;
        EXPECT_THROW(Decimal::Parse(bad), FormatException) << bad;
    }
    // Well-formed text that is too large raises a different exception from malformed text. The
    // first value is just one above the largest Decimal.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), OverflowException);
    EXPECT_THROW(Decimal::Parse("1e29"), OverflowException);
}

TEST(Decimal, QuotientsKeepTwentyEightDigits) {
    const Decimal third = Decimal(100) / Decimal(30);
    EXPECT_EQ(third.ToString(), "3.3333333333333333333333333333");
    EXPECT_EQ(third * Decimal(30), Decimal(100));
    // The exact product, 99.999...9990, has too many digits to fit. Cutting it back to 26 fraction
    // digits carries it up to 100, and those 26 zeros stay in the text.
    EXPECT_EQ((third * Decimal(30)).ToString(), "100.00000000000000000000000000");
    EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((Decimal(1000) / Decimal(3)).ToString(), "333.33333333333333333333333333");
    // An exact quotient has no padding zeros. A sum takes the larger scale of its operands, while
    // 1.10 times 2 keeps two places.
    EXPECT_EQ((Decimal(10) / Decimal(4)).ToString(), "2.5");
    EXPECT_EQ((Decimal::Parse("7.5") / Decimal::Parse("2.5")).ToString(), "3");
    EXPECT_EQ((Decimal::Parse("0.1") + Decimal::Parse("0.2")).ToString(), "0.3");
    EXPECT_EQ((Decimal::Parse("1.50") + Decimal(1)).ToString(), "2.50");
    EXPECT_EQ((Decimal::Parse("1.10") * Decimal(2)).ToString(), "2.20");
    EXPECT_EQ((Decimal(1) - Decimal::Parse("1.5")).ToString(), "-0.5");
    EXPECT_THROW(Decimal::MaxValue + Decimal(1), OverflowException);
    EXPECT_THROW(Decimal::MaxValue * Decimal(2), OverflowException);
    EXPECT_THROW(Decimal(1) / Decimal(0), DivideByZeroException);
}

TEST(Decimal, ConversionsRoundTheRuntimeWay) {
    const struct {
        const char* value;
        int64_t toInt64;
    } halves[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"125.0", 125}, {"0.49999", 0}, {"-7.51", -8}};
    // Ties go to the even neighbour on both sides of zero, so 2.5 gives 2 and 3.5 gives 4.
    for (const auto& h : halves) EXPECT_EQ(Decimal::Parse(h.value).ToInt64(), h.toInt64) << h.value;
    EXPECT_EQ(Decimal::Truncate(Decimal::Parse("-3.9")).ToInt32(), -3);
    // 2.345 is held exactly in decimal, so this is a true tie and the two modes must differ.
    EXPECT_EQ(Decimal::Round(Decimal::Parse("2.345"), 2).ToString(), "2.34");
    EXPECT_EQ(Decimal::Round(Decimal::Parse("2.345"), 2, MidpointRounding::AwayFromZero).ToString(), "2.35");
    EXPECT_THROW(Decimal::MaxValue.ToInt64(), OverflowException);
    EXPECT_THROW(Decimal(int64_t{3'000'000'000}).ToInt32(), OverflowException);

    // Floats keep 7 digits, doubles 15: the float 0.1 becomes the double 0.1.
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToDouble(), 0.1);
    EXPECT_EQ(ToInvariantString(Decimal::FromFloat(0.1f).ToDouble()), "0.1");
    EXPECT_EQ(Decimal::FromFloat(4.99f).ToString(), "4.99");
    // Seven digits are spent on the whole part here, so the fraction rounds away into 1234568.
    EXPECT_EQ(Decimal::FromFloat(1234567.89f).ToString(), "1234568");
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(Decimal::FromDouble(-2.5).ToString(), "-2.5");
    EXPECT_THROW(Decimal::FromDouble(std::nan("")), OverflowException);
    EXPECT_THROW(Decimal::FromDouble(1e29), OverflowException);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), OverflowException);
    EXPECT_EQ(Decimal::Parse("0.3").ToDouble(), 0.3);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_EQ(Decimal::Parse("-0.00"), Decimal(0));
    EXPECT_LT(Decimal(-1), Decimal::Parse("0.5"));
    EXPECT_LT(Decimal::Parse("-2.5"), Decimal::Parse("-2.4"));
    // The right side has 30 digits, too many to hold, so it parses to the even ...334. Rounding up
    // would make both sides equal.
    EXPECT_GT(Decimal::MaxValue, Decimal::Parse("79228162514264337593543950334.5"));
    // Negative zero loses its sign in text but keeps its scale.
    EXPECT_EQ(Decimal::Parse("-0.0").ToString(), "0.0");
}
