/*
 * Pins how numbers, dates and other values turn into text for a given culture. A large table sends
 * values through FormatArg::ToString, and smaller tests then cover composite format strings, their
 * errors and the current culture. The C++ type of a value is part of its case, since a float, a
 * double and a Decimal can print the same number differently; keep the suffixes and casts in the
 * table. The current culture is the one setting a test changes, and a scope object puts it back.
 */
#include "platform/compat/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/compat/NumberFormat.h"

using namespace platform;

namespace quorvex::tests::FormatTest {

namespace {

// The code must be a known language: ForLanguage returns null for others, and the result is
// dereferenced here.
const Culture& Lang(const char* code) { return *Culture::ForLanguage(code); }

// Fruit has a ToString beside it and prints as its name. Plain has none and prints as its number.
enum class Fruit { Apple = 0, Pear = 1 };
const char* ToString(Fruit f) { return f == Fruit::Apple ? "Apple" : "Pear"; }
enum class Plain { A = 7 };

}  // namespace

// D pads the digits and not the sign, so -5 under D2 is -05, and it never shortens 123. X shows
// the value at its own width: -1 gives eight F digits as int32_t and sixteen as int64_t. A result
// that rounds to zero loses its minus sign under F1 or 0.0, whereas the default text of -0.0 keeps
// it.
TEST(NumberFormat, CultureFormatValueTable) {
    const Culture& inv = Culture::Invariant();
    struct Case {
        const Culture& culture;
        const char* format;
        FormatArg value;
        const char* text;
    };
    // The double 2.675 is stored slightly below its written value, so F2 sees less than a half and
    // gives 2.67. The custom format 0.00 first cuts to 15 digits, which restores 2.675, and the
    // half then goes away from zero to 2.68. In a format with three sections the middle one serves
    // negative values and drops the minus sign, so -1.25 appears as (1.3).
    const Case cases[] = {
        // Standard integer formats.
        {inv, "N0", 1234567, "1,234,567"},
        {Lang("de"), "N0", 1234567, "1.234.567"},
        {Lang("fr"), "N0", 1234567, "1\u202F234\u202F567"},
        {inv, "D2", -5, "-05"},
        {inv, "D3", 5, "005"},
        {inv, "D2", 123, "123"},
        {inv, "X", 255, "FF"},
        {inv, "x4", 255, "00ff"},
        {inv, "X", int32_t{-1}, "FFFFFFFF"},
        {inv, "X", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        // N and F round the exact value, halves away from zero.
        {inv, "N1", 1250 / 1000.0, "1.3"},
        {inv, "N1", 1.25f, "1.3"},
        {Lang("es"), "N1", 1.25f, "1,3"},
        {inv, "N1", 1.5f, "1.5"},
        {inv, "N1", 2.0f, "2.0"},
        {inv, "F1", 999999 / 1000.0f, "1000.0"},
        {inv, "F1", 2500000 / 1000000.0f, "2.5"},
        {inv, "F2", 2.675, "2.67"},
        {inv, "N2", 1234.5678, "1,234.57"},
        {Lang("de"), "N2", 1234.5678, "1.234,57"},
        {inv, "N3", 0.0005, "0.001"},
        {inv, "F1", -0.01, "0.0"},
        {inv, "N", 1, "1.00"},
        {inv, "N0", Decimal::Parse("1234567.5"), "1,234,568"},
        // Custom formats cut a double to 15 digits first.
        {inv, "0.00", 1.005, "1.01"},
        {inv, "0.00", 2.675, "2.68"},
        {inv, "00", 5, "05"},
        {inv, "00", -5, "-05"},
        {inv, "00", 123, "123"},
        {inv, "0.##", 1536 / 1024.0, "1.5"},
        {Lang("fr"), "0.##", 1536 / 1024.0, "1,5"},
        {inv, "0.##", 1.0, "1"},
        {inv, "0.##", 1.2345, "1.23"},
        {inv, "0.0", 1500000 / 1048576.0, "1.4"},
        {inv, "0.0", 1.0, "1.0"},
        {inv, "0", 2.5, "3"},
        {inv, "0", -0.4, "0"},
        {inv, "0.0", -0.001, "0.0"},
        {inv, "#,##0", -1234.5, "-1,235"},
        {Lang("it"), "#,##0", 1234567, "1.234.567"},
        {inv, "#.##", 0.5, ".5"},
        {inv, "#", 0, ""},
        {inv, "0%", 0.256, "26%"},
        {inv, "0.0", Decimal::Parse("2.25"), "2.3"},
        {inv, "0.0;(0.0);zero", -1.25, "(1.3)"},
        {inv, "0.0;(0.0);zero", 0.0, "zero"},
        {inv, "'#'0", 7, "#7"},
        // Default texts: shortest round trip at the value's own width.
        {inv, "", 0.3f * 100, "30.000002"},
        {Lang("fr"), "", 0.3f * 100, "30,000002"},
        {inv, "", 1234567.0f, "1234567"},
        {inv, "", 12345678.0f, "12345678"},
        {inv, "", 1e7f, "1E+07"},
        {inv, "", 1.7e12f, "1.7E+12"},
        {inv, "", 1.7e12, "1700000000000"},
        {inv, "", 1e15, "1E+15"},
        {inv, "", 123456789012345.0, "123456789012345"},
        {inv, "", 1234567890123456.0, "1234567890123456"},
        {inv, "", 1734480000000.0, "1734480000000"},
        {inv, "", 1e-5, "1E-05"},
        {inv, "", 0.0001, "0.0001"},
        {inv, "", 0.1f, "0.1"},
        {inv, "", static_cast<double>(0.1f), "0.10000000149011612"},
        {inv, "", -3.0, "-3"},
        {inv, "", -0.0, "-0"},
        {inv, "R", 0.5, "0.5"},
        {inv, "", std::nan(""), "NaN"},
        {inv, "", std::numeric_limits<double>::infinity(), "Infinity"},
        {inv, "N2", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {inv, "G5", 123456.0, "1.2346E+05"},
        {inv, "G3", 0.0001234, "0.000123"},
        {inv, "", Decimal::Parse("1.50"), "1.50"},
        {Lang("pt"), "", Decimal::Parse("-1.50"), "-1,50"},
        {inv, "", uint64_t{18446744073709551615u}, "18446744073709551615"},
        {inv, "", int64_t{INT64_MIN}, "-9223372036854775808"},
    };
    // With an empty format, a float turns to an exponent from 1E+07 and a double from 1E+15,
    // unless its digits fill the places: 12345678 and 1234567890123456 stay plain. Widening 0.1f
    // to double exposes the extra digits, 0.10000000149011612.
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format, c.culture), c.text) << c.format << " " << c.culture.name;
    }
}

TEST(NumberFormat, BadFormatsRaise) {
    // D and X accept integers only, so a double is refused even though the letters are valid. Q is
    // refused for an integer too.
    EXPECT_THROW(NumberFormat::Format(1.5, "D2", Culture::Invariant()), FormatException);
    EXPECT_THROW(NumberFormat::Format(1.5, "X", Culture::Invariant()), FormatException);
    EXPECT_THROW(NumberFormat::Format(int64_t{1}, "Q", Culture::Invariant()), FormatException);
}

TEST(Format, CompositeItems) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(Format(inv, "{0} B", 1023), "1023 B");
    EXPECT_EQ(Format(Lang("fr"), "{0:0.##} KB", 1.5), "1,5 KB");
    EXPECT_EQ(Format(inv, "{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(Format(inv, "{0:D2}h {1:D2}m", 5, 7), "05h 07m");
    EXPECT_EQ(Format(Lang("en"), "{0:N0}/{1:N0}", 350, 1000), "350/1,000");
    EXPECT_EQ(Format(inv, "{0:N1}K/{1:N1}M", 1.5f, 2.0f), "1.5K/2.0M");
    // The comma here is an argument of its own, not a group separator.
    EXPECT_EQ(Format(inv, "{0}{1}{2:D3}", 12, ",", 345), "12,345");
    // Doubled braces stand for literal ones, so this reads as an opening brace, the item {0} and a
    // closing brace.
    EXPECT_EQ(Format(inv, "{{{0}}}", 5), "{5}");
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right.
    EXPECT_EQ(Format(inv, "[{0,5}|{0,-5}]", 42), "[   42|42   ]");
    EXPECT_EQ(Format(inv, "{0}-{0}", "ab"), "ab-ab");
    // A null argument prints as nothing, which leaves the two spaces around it side by side.
    EXPECT_EQ(Format(inv, "{0} {1} {2}", true, nullptr, 'x'), "True  x");
    EXPECT_EQ(Format(inv, "{0}/{1}", Fruit::Pear, Plain::A), "Pear/7");
    EXPECT_EQ(Format(inv, "{0:yyyy-MM-dd}", DateTime(2024, 12, 18)), "2024-12-18");
    EXPECT_EQ(Format(inv, "{0}", TimeSpan(1, 2, 3)), "01:02:03");
}

TEST(Format, BadItemsRaise) {
    const Culture& inv = Culture::Invariant();
    // There is just one argument, so {1} points past the end. The rest are malformed: unclosed
    // items, a lone closing brace, an index that is not a plain number, or an empty width.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{-1}", "{0,}", "{0:N0", "a } b"}) {
        EXPECT_THROW(Format(inv, bad, 1), FormatException) << bad;
    }
}

TEST(Format, CurrentCultureAndInvariantText) {
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");  // English until set
    {
        // The scope makes German current until the block ends, so the check for "en" has to come
        // after the closing brace. ToInvariantString ignores the current culture and still prints
        // a point inside the block.
        Culture::Scope german(Lang("de"));
        EXPECT_EQ(Format("{0:N0} {1}", 1234567, 0.5), "1.234.567 0,5");
        EXPECT_EQ(ToInvariantString(0.5), "0.5");
    }
    EXPECT_EQ(Culture::Current()->name, "en");
    EXPECT_EQ(ToInvariantString(true), "True");
    EXPECT_EQ(ToInvariantString(1e15), "1E+15");
    EXPECT_EQ(ToInvariantString(-12), "-12");
    // The invariant date puts the month first and uses a 24-hour clock.
    EXPECT_EQ(ToInvariantString(DateTime(2026, 12, 18, 9, 16, 32)), "12/18/2026 09:16:32");
    EXPECT_EQ(Culture::ForLanguage("xx"), nullptr);
}

}  // namespace quorvex::tests::FormatTest
