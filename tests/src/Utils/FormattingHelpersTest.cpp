/*
 * Checks small conversions between values and text: timestamps, transaction records, base 36,
 * split analytics lines, numbers after prefixes, links, JSON keys and range mapping. The tests are
 * independent of each other, and many are tables of input and expected output. They concentrate on
 * edges such as empty input, signs, length limits and letters of more than one byte.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"
#include "platform/compat/Culture.h"
#include "platform/compat/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "Utils/AnalyticString.h"
#include "Utils/Base36Encode.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/IntExtension.h"
#include "Utils/JsonExtensions.h"
#include "Utils/MathExtension.h"
#include "Utils/StringExtension.h"
#include "Utils/TransactionDetailsHelper.h"

using namespace quorvex;
using platform::DateTime;
using platform::DateTimeKind;

TEST(DateTimeExtension, CalendarValueCountsAsUtcWhateverItsKind) {
    EXPECT_EQ(DateTimeExtension::AsMillisecondsFromEpoch(DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc)), 1500);
    const int64_t noon = 1'704'110'400'000;  // 2024-01-01 12:00 UTC
    // The kind is ignored and no time zone shift is applied, so noon gives the same number for all
    // three.
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        EXPECT_EQ(DateTimeExtension::AsMillisecondsFromEpoch(DateTime(2024, 1, 1, 12, 0, 0, 0, kind)), noon);
    }
}

TEST(TransactionDetailsHelper, RecordsAreStampedWithLocalWallClockTime) {
    // The clock reads 10:00 UTC with an offset of two hours, so the local time is 12:00. The
    // record holds the milliseconds of 12:00 read as if it were UTC, two hours more than the true
    // instant.
    auto clock = std::make_shared<platform::FakeClock>(DateTime(2024, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc),
                                                       platform::TimeSpan(2, 0, 0));
    platform::Clock::Override scoped(clock);
    const int64_t localNoon = 1'704'110'400'000;

    const auto spend = TransactionDetailsHelper::Spend(10, 12, "energy out source");
    // Spending takes positive amounts and stores them negated, whereas a gain further down keeps
    // its sign.
    EXPECT_EQ(spend.amount, -10);
    EXPECT_EQ(spend.amountBeforeRounding, -12);
    EXPECT_EQ(spend.transactionTime, localNoon);
    EXPECT_EQ(spend.transactionSource, "energy out source");
    EXPECT_EQ(spend.discountPercent, 0.0f);
    EXPECT_TRUE(spend.extraData.empty());

    EXPECT_EQ(TransactionDetailsHelper::SpendWithDiscount(10, 12, 0.25f, "store").discountPercent, 0.25f);

    AnyMap extra;
    extra["chest"] = std::string("gold");
    const auto gain = TransactionDetailsHelper::Gain(5, 6, "reward", extra);
    EXPECT_EQ(gain.amount, 5);
    EXPECT_EQ(gain.amountBeforeRounding, 6);
    EXPECT_EQ(gain.discountPercent, 0.0f);
    EXPECT_EQ(std::any_cast<std::string>(gain.extraData.at("chest")), "gold");
}

TEST(Base36Encode, SignedLittleEndianIntegerInBase36) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    };
    std::vector<uint8_t> maxPositive(16, 0xFF);
    // The last byte is the most significant one and holds the sign bit, so 0x7F there gives the
    // largest positive value and 0x80 below gives the most negative one.
    maxPositive[15] = 0x7F;
    std::vector<uint8_t> minNegative(16, 0x00);
    minNegative[15] = 0x80;
    std::vector<uint8_t> counting;
    for (uint8_t b = 1; b <= 16; ++b) counting.push_back(b);
    // The sign is dropped: 0xFF is -1 and prints as 1. The bytes 00 80 are -32768, and 32768 is 25
    // * 1296 + 10 * 36 + 8, which reads PA8. Zero and no bytes at all both give an empty text.
    const Case cases[] = {
        {{}, ""},
        {{0x00, 0x00}, ""},
        {{0x0A}, "A"},
        {{0x24}, "10"},
        {{0xFF}, "1"},
        {{0x00, 0x80}, "PA8"},
        {maxPositive, "7KSYYIZZKUTUDZBV8AQZTECJJ"},
        {minNegative, "7KSYYIZZKUTUDZBV8AQZTECJK"},
        {counting, "Y84T1HWJ1PDCK3HMOH53179D"},
    };
    for (const auto& c : cases) EXPECT_EQ(Base36Encode::ToBase36String(c.bytes), c.text);
}

TEST(AnalyticString, LinesBecomeTrimmedPiecesOfAtMost255Characters) {
    EXPECT_TRUE(AnalyticString::SplitString("").empty());
    EXPECT_TRUE(AnalyticString::SplitString(" \t\r\n ").empty());
    // The 345 characters past the limit are dropped and do not start another piece.
    EXPECT_EQ(AnalyticString::SplitString(std::string(600, 'x')), std::vector<std::string>{std::string(255, 'x')});
    EXPECT_EQ(AnalyticString::SplitString("first\r\n   \nthird "), (std::vector<std::string>{"first", "third"}));
    // A line cut at 255 characters is trimmed afterwards; a two-byte letter is one character.
    EXPECT_EQ(AnalyticString::SplitString(std::string(254, 'y') + " z"), std::vector<std::string>{std::string(254, 'y')});
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";
    // 255 characters of two bytes each make 510 bytes, so the cut never splits a letter.
    EXPECT_EQ(AnalyticString::SplitString(accented).at(0).size(), 510u);

    std::string manyLines;
    for (int i = 0; i < 300; ++i) manyLines += "line" + std::to_string(i) + "\n";
    const auto pieces = AnalyticString::SplitString(manyLines);
    // The number of pieces is limited to 255 as well: line0 to line254 are kept and the last 45
    // lines are dropped.
    EXPECT_EQ(pieces.size(), 255u);
    EXPECT_EQ(pieces.back(), "line254");
}

// The prefix only tells how many characters to skip. Blanks around the number are accepted, and a
// failed parse gives false with 0.
TEST(IntExtension, NumberAfterOnePrefix) {
    using Parsed = std::pair<bool, int32_t>;
    EXPECT_EQ(IntExtension::TryParseAfterPrefix("lvl12", "lvl"), Parsed(true, 12));
    EXPECT_EQ(IntExtension::TryParseAfterPrefix("abc12", "xyz"), Parsed(true, 12)) << "the prefix is not compared";
    EXPECT_EQ(IntExtension::TryParseAfterPrefix("lvl -3 ", "lvl"), Parsed(true, -3));
    EXPECT_EQ(IntExtension::TryParseAfterPrefix("lvl", "lvl"), Parsed(false, 0));
    EXPECT_EQ(IntExtension::TryParseAfterPrefix("lvlx", "lvl"), Parsed(false, 0));
    EXPECT_EQ(IntExtension::TryParseAfterPrefix("\xC3\xA9" "7", "a"), Parsed(true, 7)) << "characters, not bytes";
}

TEST(IntExtension, NumbersAfterEveryPrefixOccurrence) {
    struct Case {
        const char* text;
        std::vector<std::string> prefixes;
        std::vector<int32_t> numbers;
    };
    // Numbers come in the order of the text, not of the prefixes, so b7a12 gives 7 and then 12. A
    // stretch that is no number, such as the x in a1bxc3, is left out without stopping the rest,
    // and an empty prefix is ignored.
    const Case cases[] = {
        {"a12b7", {"a", "b"}, {12, 7}},
        {"b7a12", {"a", "b"}, {7, 12}},
        {"a1bxc3", {"a", "b", "c"}, {1, 3}},
        {"", {"a"}, {}},
        {"a1", {}, {}},
        {"b4", {"", "b"}, {4}},
        // Overlapping and equal-position occurrences leave empty stretches, which are skipped.
        {"aa5", {"a", "aa"}, {5}},
        {"x9", {"x", "x"}, {9}},
        {"aaa", {"aa"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntExtension::TryParseAfterPrefixes(c.text, c.prefixes), c.numbers) << c.text;
    }
}

TEST(StringExtension, EmptyJsonAndClipboard) {
    EXPECT_TRUE(StringExtension::IsStringEmptyJson("{}"));
    // The text is compared as it stands, so a blank between the braces already makes it differ.
    EXPECT_FALSE(StringExtension::IsStringEmptyJson("{ }"));
    EXPECT_FALSE(StringExtension::IsStringEmptyJson(""));
    platform::Runtime runtime;
    StringExtension::CopyToClipboard("player-42");
    EXPECT_EQ(runtime.clipboard, "player-42");
}

TEST(StringExtension, OnlyWebSchemesAreWebLinks) {
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.test/x", true}, {"http://example.test/x", true}, {"HTTPS://example.test", true},
        {"ftp://example.test/x", false},  {"mailto:help@example.test", false}, {"javascript:alert(1)", false},
        {"example.test/https:", false},   {"", false},                          {"httpx://example.test", false},
    };
    // The scheme must stand at the start and match as a whole, in upper or lower case: httpx
    // fails, and so does https: later in the text.
    for (const auto& c : cases) EXPECT_EQ(StringExtension::IsWebLink(c.url), c.web) << c.url;
}

TEST(JsonExtensions, RenameKeepsValueAndPlace) {
    auto object = platform::Json::Parse(R"({"a":1,"b":[2],"c":3})");
    JsonExtensions::Rename(object, "b", "renamed");
    // Comparing the written text also proves the order, since removing and adding the key again
    // would put it last.
    EXPECT_EQ(platform::Json::Write(object), R"({"a":1,"renamed":[2],"c":3})");
    try {
        JsonExtensions::Rename(object, "missing", "x");
        ADD_FAILURE() << "renamed";
    } catch (const platform::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Token is null.");
    }
}

TEST(MathExtension, RemapWithoutClamping) {
    EXPECT_EQ(MathExtension::FloatRemap(5, 0, 10, 100, 200), 150.0f);
    // 15 lies one and a half times along 0 to 10, so the result runs past the end of the target
    // range.
    EXPECT_EQ(MathExtension::FloatRemap(15, 0, 10, 0, 1), 1.5f);
    // A reversed source range works too: (0 - 10) / (0 - 10) is 1, the end of the target.
    EXPECT_EQ(MathExtension::FloatRemap(0, 10, 0, 0, 1), 1.0f);
}
