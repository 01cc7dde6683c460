/*
 * Fixes the behaviour of the Json helpers: parsing and writing, lookup by name, tolerant readers
 * for single members, merging and renaming. Most tests parse a literal, apply one operation and
 * compare the written text, so member order is checked along with the values. The parser is strict
 * about syntax and depth, while the readers convert between kinds and signal a failure by the type
 * of exception they throw.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Exceptions.h"

using namespace platform;

TEST(Json, MemberOrderSurvivesARoundTrip) {
    const std::string text = R"({"b":1,"a":{"z":[1,2.5,"x",null,true,false],"y":{}},"c":[],"_":-7})";
    JsonValue doc = Json::Parse(text);
    EXPECT_EQ(Json::Write(doc), text);
    doc["a"] = 3;  // replacing keeps the place
    // A name that is not there yet goes to the end, and nullptr is stored as a null member; it
    // does not remove one.
    doc["d"] = nullptr;
    EXPECT_EQ(Json::Write(doc), R"({"b":1,"a":3,"c":[],"_":-7,"d":null})");
    EXPECT_EQ(Json::WriteIndented(Json::Parse(R"({"a":[1,{"b":null}],"c":{},"d":[]})")),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"c\": {},\n  \"d\": []\n}");
}

TEST(Json, NumbersAndStringsUseTheRuntimeText) {
    // A float keeps its own short text: 4.99f widened to double would show as 4.989999771118164.
    // Whole doubles keep ".0", so they read back as floating point. 1e15 switches to an exponent
    // while 1734480000000.0 stays plain, and NaN and the infinities are quoted because JSON has no
    // number for them.
    const struct {
        JsonValue value;
        const char* text;
    } cases[] = {
        {Json::FromFloat(4.99f), "4.99"},
        {Json::FromFloat(0.1f), "0.1"},
        {Json::FromFloat(5.0f), "5.0"},
        {5.0, "5.0"},
        {5, "5"},
        {-3, "-3"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {1734480000000.0, "1734480000000.0"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {std::nan(""), "\"NaN\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
        {"a\"b\\c\n\t\x01/\xC3\xA9", R"("a\"b\\c\n\t\u0001/é")"},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::Write(c.value), c.text);

    // The spelling decides the kind: 1.0 stays floating point although it is whole, and
    // 18446744073709551615, which is 2^64 - 1, fits only an unsigned 64-bit integer.
    const JsonValue kinds = Json::Parse("[1, 1.0, 18446744073709551615, -1]");
    EXPECT_TRUE(kinds[0].is_number_integer());
    EXPECT_TRUE(kinds[1].is_number_float());
    EXPECT_TRUE(kinds[2].is_number_unsigned());
    EXPECT_EQ(kinds[3].get<int64_t>(), -1);
}

TEST(Json, StrictParserNamesThePosition) {
    // Among these are habits that lenient parsers accept: trailing commas, comments, single quotes
    // and text after the value. The last one holds the byte FF, which cannot occur in UTF-8.
    for (const char* bad : {"", "{", "[1,]", R"({"a":1,})", "// c\n{}", "nul", R"({"a" 1})", "[1] x", "'a'", "\"\xFF\""}) {
        JsonValue ignored;
        EXPECT_FALSE(Json::TryParse(bad, ignored)) << bad;
    }
    try {
        Json::Parse(R"({"a": tru})");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_NE(e.Message().find("position"), std::string::npos) << e.Message();
    }
    // Nesting is bounded, so a hostile text cannot exhaust the stack. These two lines fix the
    // deepest accepted level only to somewhere from 500 to 599.
    EXPECT_THROW(Json::Parse(std::string(600, '[') + std::string(600, ']')), FormatException);
    EXPECT_NO_THROW(Json::Parse(std::string(500, '[') + std::string(500, ']')));
}

TEST(Json, FindsExactlyThenIgnoringCase) {
    const JsonValue doc = Json::Parse(R"({"name":1,"Name":2,"OTHER":3})");
    // The exact match wins although "name" comes earlier in the document, so the search ignoring
    // case may only decide when no exact name exists.
    EXPECT_EQ(*Json::Find(doc, "Name"), 2);
    EXPECT_EQ(*Json::Find(doc, "NAME"), 1);  // the first in document order
    EXPECT_EQ(*Json::Find(doc, "other"), 3);
    EXPECT_EQ(Json::Find(doc, "missing"), nullptr);
    // Looking into something that is not an object gives null, as a missing name does, and does
    // not throw.
    EXPECT_EQ(Json::Find(Json::Parse("[1]"), "a"), nullptr);
}

TEST(Json, RemoteDocumentReaders) {
    const JsonValue row = Json::Parse(R"({"t":"x","n":3,"f":3.5,"b":true,"z":null,"a":[],"p":"4.99","i":"100","h":2.5,"big":3000000000,"bad":"abc"})");
    EXPECT_EQ(Json::AsText(row, "t"), "x");
    EXPECT_EQ(Json::AsText(row, "n"), "3");
    EXPECT_EQ(Json::AsText(row, "f"), "3.5");
    EXPECT_EQ(Json::AsText(row, "b"), "True");
    // For text, null and a missing member look the same to the caller. An array has no text form
    // and throws instead, and so does a document that is not an object.
    EXPECT_EQ(Json::AsText(row, "z"), std::nullopt);
    EXPECT_EQ(Json::AsText(row, "missing"), std::nullopt);
    EXPECT_THROW(Json::AsText(row, "a"), InvalidCastException);
    EXPECT_THROW(Json::AsText(Json::Parse("[1]"), "a"), InvalidCastException);

    EXPECT_EQ(Json::AsFloat(row, "p"), 4.99f);
    EXPECT_EQ(Json::AsFloat(row, "n"), 3.0f);
    // A missing number reads as zero, but a member that is present and null throws, as the loop
    // below checks.
    EXPECT_EQ(Json::AsFloat(row, "missing"), 0.0f);
    EXPECT_EQ(Json::AsInt(row, "i"), 100);
    EXPECT_EQ(Json::AsInt(row, "h"), 2);  // halves to even
    EXPECT_EQ(Json::AsInt(row, "missing"), 0);
    for (const char* name : {"z", "a", "bad", "b"}) {
        EXPECT_THROW(Json::AsFloat(row, name), FormatException) << name;
        EXPECT_THROW(Json::AsInt(row, name), FormatException) << name;
    }
    // 3000000000 is a valid number above the int32_t limit of 2147483647, so it fails with a
    // different exception than text that is no whole number, such as "4.99" in the next line.
    EXPECT_THROW(Json::AsInt(row, "big"), OverflowException);
    EXPECT_THROW(Json::AsInt(row, "p"), FormatException);
}

// Objects merge member by member and arrays are appended. A null in the source leaves an existing
// value alone but is added where the name is new. Values of different kinds are replaced in their
// place, except at the root, where a mismatch leaves the target as it was.
TEST(Json, MergeTable) {
    const struct {
        const char* target;
        const char* source;
        const char* merged;
    } cases[] = {
        {R"({"a":{"x":1}})", R"({"a":{"y":2}})", R"({"a":{"x":1,"y":2}})"},
        {R"({"b":[1]})", R"({"b":[2,3]})", R"({"b":[1,2,3]})"},
        {R"({"c":1})", R"({"c":null})", R"({"c":1})"},
        {R"({"c":1})", R"({"e":null})", R"({"c":1,"e":null})"},
        {R"({"d":2})", R"({"d":{"k":1}})", R"({"d":{"k":1}})"},
        {R"({"a":1,"BaseValues":[],"z":2})", R"({"BaseValues":{"ch1":{}}})", R"({"a":1,"BaseValues":{"ch1":{}},"z":2})"},
        {R"({"o":{"k":1}})", R"({"o":[1]})", R"({"o":[1]})"},
        {"[1]", "[2]", "[1,2]"},
        {"[1]", R"({"a":1})", "[1]"},
    };
    for (const auto& c : cases) {
        JsonValue target = Json::Parse(c.target);
        Json::Merge(target, Json::Parse(c.source));
        EXPECT_EQ(Json::Write(target), c.merged) << c.target << " + " << c.source;
    }
}

TEST(Json, RenameKeepsThePlace) {
    JsonValue doc = Json::Parse(R"({"a":1,"b":2,"c":3})");
    Json::Rename(doc, "b", "z");
    EXPECT_EQ(Json::Write(doc), R"({"a":1,"z":2,"c":3})");
    try {
        // "b" went away with the first rename, so this call finds nothing to rename and must
        // throw.
        Json::Rename(doc, "b", "y");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Token is null.");
    }
    // Renaming onto a name already in use is refused, since it would leave two members called "c".
    EXPECT_THROW(Json::Rename(doc, "a", "c"), ArgumentException);
}
