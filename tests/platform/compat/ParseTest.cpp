/*
 * Checks how integers, floats, booleans and enum names are read from text. The Try calls report
 * bad input through their return value, while the throwing forms are checked for the kind of
 * exception they raise. In the tables an empty optional marks text that must be refused.
 */
#include "platform/compat/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Exceptions.h"

using namespace platform;

TEST(Parse, IntegersTakeWhiteSpaceAndOneSignOnly) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {" +12 ", 12},      {"  -12 ", -12},    {"\t7\r\n", 7},    {"\v\f0", 0},       {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN}, {"007", 7}, {"2147483648", {}}, {"-2147483649", {}}, {"1,000", {}},
        {"1e3", {}},        {"12abc", {}},      {"12.0", {}},       {"", {}},           {" ", {}},
        {"+", {}},          {"- 1", {}},        {"1 2", {}},        {"--1", {}},        {"0x10", {}},
        {"\xD9\xA1", {}},  // an Arabic-Indic digit
    };
    for (const auto& c : cases) {
        // No row expects 99, so finding it afterwards proves that a failed call left the output
        // untouched.
        int32_t value = 99;
        EXPECT_EQ(Parse::TryInt32(c.text, value), c.value.has_value()) << c.text;
        EXPECT_EQ(value, c.value.value_or(99)) << c.text;
    }
    int64_t wide = 0;
    EXPECT_TRUE(Parse::TryInt64("-9223372036854775808", wide));
    EXPECT_EQ(wide, INT64_MIN);
    EXPECT_FALSE(Parse::TryInt64("9223372036854775808", wide));
    EXPECT_FALSE(Parse::TryInt64("99999999999999999999999", wide));
    uint16_t small = 0;
    EXPECT_TRUE(Parse::TryUInt16("65535", small));
    EXPECT_FALSE(Parse::TryUInt16("65536", small));
    EXPECT_FALSE(Parse::TryUInt16("-1", small));
    // A minus sign is allowed for an unsigned type as long as the value is zero.
    EXPECT_TRUE(Parse::TryUInt16("-0", small));
    EXPECT_EQ(small, 0);
    EXPECT_EQ(Parse::Int32(" -12 ", *Culture::ForLanguage("fr")), -12);
    EXPECT_THROW(Parse::Int32("abc"), FormatException);
    // Digits that are well formed but out of range raise a different exception from text that is
    // no number.
    EXPECT_THROW(Parse::Int32("2147483648"), OverflowException);
}

TEST(Parse, FloatsFollowTheCulture) {
    const Culture& inv = Culture::Invariant();
    const Culture& de = *Culture::ForLanguage("de");
    const Culture& fr = *Culture::ForLanguage("fr");
    const double inf = std::numeric_limits<double>::infinity();
    // Group separators are skipped wherever they stand between whole digits, without counting
    // groups of three: 1,5 is 15 under the invariant culture, and so is 1.5 in German. They are
    // refused before the first digit or after the decimal separator. French takes an ordinary
    // space as well as both no-break spaces, but no point. A value out of range is not an error:
    // 1e400 becomes infinity and 1e-400 becomes zero.
    const struct {
        const Culture& culture;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {inv, " -1.5 ", -1.5},      {inv, "1,000", 1000},        {inv, "1,5", 15},           {inv, "1e3", 1000},
        {inv, ".5", 0.5},           {inv, "5.", 5},              {inv, "+1.5E-3", 0.0015},   {inv, "1e400", inf},
        {inv, "-1e400", -inf},      {inv, "1e-400", 0.0},        {inv, "infinity", inf},     {inv, "-Infinity", -inf},
        {inv, "abc", {}},           {inv, "1.2.3", {}},          {inv, "", {}},              {inv, "1e", {}},
        {inv, "0x1p3", {}},         {inv, "inf", {}},            {inv, ",5", {}},            {inv, "1.5,0", {}},
        {de, "1.234,5", 1234.5},    {de, "1,5", 1.5},            {de, "1.5", 15},
        {fr, "1\u202F234,5", 1234.5}, {fr, "1 234,5", 1234.5},   {fr, "1\u00A0234,5", 1234.5}, {fr, "1.5", {}},
    };
    for (const auto& c : cases) {
        double value = 99;
        EXPECT_EQ(Parse::TryDouble(c.text, value, c.culture), c.value.has_value()) << c.text;
        EXPECT_EQ(value, c.value.value_or(99)) << c.text;
    }
    // NaN does not equal itself, so it cannot be a row in the table above.
    double nan = 0;
    EXPECT_TRUE(Parse::TryDouble(" NaN ", nan));
    EXPECT_TRUE(std::isnan(nan));

    EXPECT_EQ(Parse::Float("4.99"), 4.99f);
    EXPECT_EQ(Parse::Float("3.4028235e38"), std::numeric_limits<float>::max());
    // Float has a smaller range than double, so 1e39 is already infinite here.
    EXPECT_EQ(Parse::Float("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_THROW(Parse::Double("x"), FormatException);
}

TEST(Parse, BooleansAndEnumNames) {
    for (const char* yes : {"true", "TRUE", " True "}) EXPECT_TRUE(Parse::Bool(yes)) << yes;
    EXPECT_FALSE(Parse::Bool("False"));
    bool ignored = false;
    for (const char* bad : {"yes", "1", "", "truth"}) EXPECT_FALSE(Parse::TryBool(bad, ignored)) << bad;
    EXPECT_THROW(Parse::Bool("yes"), FormatException);

    enum class Period { Daily = 0, Weekly = 1 };
    static constexpr Parse::EnumName<Period> kNames[] = {{"Daily", Period::Daily}, {"Weekly", Period::Weekly}};
    Period p = Period::Daily;
    // The variable holds the other value before each successful call, so the checks prove that it
    // was written.
    EXPECT_TRUE(Parse::TryEnum<Period>(" Weekly ", kNames, false, p));
    EXPECT_EQ(p, Period::Weekly);
    EXPECT_TRUE(Parse::TryEnum<Period>("daily", kNames, true, p));
    EXPECT_EQ(p, Period::Daily);
    // With the ignore-case flag off, "daily" no longer matches. Numbers are refused even when a
    // member has that value, and so are comma-separated lists.
    for (const char* bad : {"daily", "1", "Daily,Weekly", "", "Monthly"}) {
        EXPECT_FALSE(Parse::TryEnum<Period>(bad, kNames, false, p)) << bad;
    }
}
