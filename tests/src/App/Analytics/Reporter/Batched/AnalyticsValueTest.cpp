/*
 * Checks how AnalyticsValue trees are built, written as JSON text and read back by the reader
 * behind Deserialize. A shared table of values and expected texts serves two tests, one that
 * compares the written text and one that reads it and writes it again. Further tests cover key and
 * element access, merging, typed payloads such as dates and bounds, and the reader's answers to
 * malformed input. Those answers come in three kinds that callers must tell apart: a value that
 * may itself be null, a null pointer for text that cannot be read as a whole, and an exception.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"
#include "App/Analytics/Reporter/Batched/AnalyticsValueReader.h"
#include "Data/AnyMap.h"

using namespace quorvex;
namespace quorvex::tests::AnalyticsValueTest {

using AvPtr = AnalyticsValue::Ptr;

namespace {

// Stores a function instead of a finished value, so each test gets a fresh tree and cannot be
// affected by changes made in another.
struct WriterCase {
    const char* name;
    std::function<AvPtr()> make;
    std::string written;
};

// Needs a non-null pointer; a test that expects a possible null from Deserialize checks before
// calling this.
std::string AvWrite(const AvPtr& value) {
    std::string text;
    value->Write(text);
    return text;
}

std::vector<WriterCase> WriterCases() {
    // The numbers show the rules best. 0.1f widened to double prints as 0.10000000149011612, while
    // the direct float conversion gives 0.1. 1e14 has 15 digits and is written in full; 1e15 has
    // 16 and becomes 1E+15. Values JSON has no number for, NaN and the infinities, become null, as
    // do an empty list and an empty map.
    return {
        {"members through the key set", [] {
             auto value = AnalyticsValue::Make();
             // Make gives a value without a kind; this first key turns it into a container.
             value->Set("event", AnalyticsValue::Of("a"));
             value->Set("n", AnalyticsValue::Of(1.0));
             return value;
         },
         R"({"event": "a", "n": 1})"},
        {"escaped text", [] { return AnalyticsValue::Of(std::string("'<>\t\x1f")); }, R"("\u0027\u003c\u003e\t\u001f")"},
        {"slash, DEL and non-ASCII unchanged", [] { return AnalyticsValue::Of(std::string("a/b\x7f\xc3\xa9")); },
         "\"a/b\x7f\xc3\xa9\""},
        {"quote, backslash and the short escapes", [] { return AnalyticsValue::Of(std::string("\"\\\b\f\n\r\x0b")); },
         R"("\"\\\b\f\n\r\u000b")"},
        {"a key with a quote is escaped", [] {
             auto value = AnalyticsValue::Object();
             value->Set("say \"hi\"", AnalyticsValue::Of(true));
             return value;
         },
         R"({"say \"hi\"": true})"},
        {"float through FromObject is widened", [] { return AnalyticsValue::FromObject(std::any(0.1f)); }, "0.10000000149011612"},
        {"float through the conversion keeps its 7 digits", [] { return AnalyticsValue::Of(0.1f); }, "0.1"},
        {"empty list is null", [] { return AnalyticsValue::FromObject(std::any(std::vector<std::string>{})); }, "null"},
        {"empty map is null", [] { return AnalyticsValue::FromObject(std::any(AnyMap{})); }, "null"},
        {"one-element list", [] { return AnalyticsValue::FromObject(std::any(std::vector<std::string>{"x"})); }, R"(["x"])"},
        {"nested map and list", [] {
             AnyMap inner{{"k", int32_t{2}}};
             // Mixes a text, an integer and an empty std::any in one list; the empty one is
             // written as null. "list" stays ahead of "inner", so members keep the order in which
             // they were added.
             AnyMap outer{{"list", std::vector<std::any>{std::string("a"), int64_t{3}, std::any()}}, {"inner", inner}};
             return AnalyticsValue::FromObject(std::any(outer));
         },
         R"({"list": ["a", 3, null], "inner": {"k": 2}})"},
        {"true", [] { return AnalyticsValue::Of(true); }, "true"},
        {"a default value", [] { return AnalyticsValue::Make(); }, "{}"},
        {"15 digits in full", [] { return AnalyticsValue::Of(1e14); }, "100000000000000"},
        {"16 digits in exponent form", [] { return AnalyticsValue::Of(1e15); }, "1E+15"},
        {"a millisecond count", [] { return AnalyticsValue::FromObject(std::any(int64_t{1767225600123})); }, "1767225600123"},
        {"NaN is null", [] { return AnalyticsValue::Of(std::nan("")); }, "null"},
        {"infinity is null", [] { return AnalyticsValue::Of(std::numeric_limits<double>::infinity()); }, "null"},
        {"negative infinity is null",
         [] { return AnalyticsValue::FromObject(std::any(-std::numeric_limits<float>::infinity())); }, "null"},
        {"a vector writes its members' texts", [] { return AnalyticsValue::Of(platform::Vector2(0.1f, 2.0f)); },
         R"({"x": 0.1, "y": 2})"},
        {"an array of values", [] {
             auto array = AnalyticsValue::Array();
             array->Add(AnalyticsValue::Null());
             array->Add(AnalyticsValue::Of(-3.0));
             array->Add(AnalyticsValue::Of(0.5));
             return array;
         },
         "[null, -3, 0.5]"},
    };
}

}  // namespace

TEST(AnalyticsValue, WritesEachKindAsTheIngestionServiceReadsIt) {
    for (const auto& c : WriterCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AvWrite(c.make()), c.written);
    }
}

// Holds the text steady, not the kind: an empty list is already "null" in the first text and reads
// back as a null value.
TEST(AnalyticsValue, WritingReadingAndWritingAgainGivesTheSameText) {
    for (const auto& c : WriterCases()) {
        SCOPED_TRACE(c.name);
        const std::string first = AvWrite(c.make());
        const AvPtr read = AnalyticsValue::Deserialize(first);
        // A text of "null" must still give a value object; the null pointer is reserved for
        // unreadable text.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(AvWrite(read), first);
    }
}

// ToString gives the plain form: a capitalised boolean and a text without quotes or escapes. It
// therefore cannot replace Write where JSON is needed.
TEST(AnalyticsValue, TextFormsDifferFromTheJsonForBooleansAndTexts) {
    EXPECT_EQ(AnalyticsValue::Of(true)->ToString(), "True");
    EXPECT_EQ(AnalyticsValue::Of(std::string("a\"b"))->ToString(), "a\"b");
    EXPECT_EQ(AnalyticsValue::Null()->ToString(), "null");
}

TEST(AnalyticsValue, AShapedValueWritesItsMembersAsJson) {
    // Members of a value of a richer kind (or of none) keep their JSON form: a text stays quoted
    // and escaped, a boolean lower-case, a nested object plain; no type information on any.
    for (const auto dataType : {AnalyticsValue::DataTypes::COLOR, AnalyticsValue::DataTypes::UNDEFINED}) {
        SCOPED_TRACE(static_cast<int>(dataType));
        auto shaped = std::make_shared<AnalyticsValue>(AnalyticsValue::ValueTypes::OBJECT, dataType);
        // Get returns a reference to the stored member, so assigning to it places the new value
        // under the key.
        shaped->Get("flag") = AnalyticsValue::Of(true);
        shaped->Get("name") = AnalyticsValue::Of(std::string("a \"b\", c"));
        shaped->Get("n") = AnalyticsValue::Of(0.5);
        // Relies on Get creating an empty object for the absent key, which then takes the member
        // k.
        shaped->Get("inner")->Set("k", AnalyticsValue::Of(std::string("v")));
        const std::string written = R"({"flag": true, "name": "a \"b\", c", "n": 0.5, "inner": {"k": "v"}})";
        EXPECT_EQ(AvWrite(shaped), written);
        std::string typed;
        shaped->Write(typed, true);
        // Searches for the Value part alone, because the kind named in front of it differs between
        // the two rounds.
        EXPECT_NE(typed.find(std::string("\"Value\": ") + written), std::string::npos) << typed;
        // What is written reads back as the same members.
        const AvPtr read = AnalyticsValue::Deserialize(written);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(AvWrite(read), written);
    }
}

TEST(AnalyticsValue, KeysAndElementsSetTheKinds) {
    // Follows one value from no kind at all to a container, then replaces a member: a goes from 1
    // to 2 and stays ahead of b.
    auto value = AnalyticsValue::Make();
    EXPECT_EQ(value->dataType(), AnalyticsValue::DataTypes::UNDEFINED);
    value->Set("a", AnalyticsValue::Of(1.0));
    EXPECT_EQ(value->dataType(), AnalyticsValue::DataTypes::CONTAINER);
    value->Set("a", AnalyticsValue::Of(2.0));
    value->Set("b", AnalyticsValue::Of(3.0));
    EXPECT_EQ(AvWrite(value), R"({"a": 2, "b": 3})") << "a replaced value keeps its place";

    // The key get on an absent key stores an empty object under it.
    auto probe = AnalyticsValue::Object();
    // Reading this way changes the value, so it is no test for whether a key exists.
    probe->Get("missing");
    EXPECT_EQ(AvWrite(probe), R"({"missing": {}})");

    // Add refuses a key that is already there, unlike Set, which replaces its value.
    EXPECT_THROW(value->Add("a", AnalyticsValue::Null()), platform::ArgumentException);
    // A number has no members to count, and the empty array below has no element 0; both are
    // reported as out of range.
    EXPECT_THROW(AnalyticsValue::Of(1.0)->Count(), platform::ArgumentOutOfRangeException);
    EXPECT_THROW((*AnalyticsValue::Array())[0], platform::ArgumentOutOfRangeException);
}

TEST(AnalyticsValue, MergeTakesObjectsAndArraysOnly) {
    auto into = AnalyticsValue::Object();
    into->Set("a", AnalyticsValue::Of(1.0));
    auto other = AnalyticsValue::Object();
    other->Set("a", AnalyticsValue::Of(5.0));
    other->Set("b", AnalyticsValue::Of(6.0));
    // The member a exists on both sides and takes the other's 5, while b is new and is appended.
    into->Merge(*other);
    EXPECT_EQ(AvWrite(into), R"({"a": 5, "b": 6})");

    // Caught by hand because the message is compared too; FAIL ends the test if the merge goes
    // through.
    try {
        into->Merge(*AnalyticsValue::Of(1.0));
        FAIL() << "merged a number";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to merge! Value to merge with is not a 'Array' or 'Object' type.");
    }
}

TEST(AnalyticsValue, TypedKindsReadBackTheirPayload) {
    const auto guid = platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(AnalyticsValue::Of(guid)->AsGuid(), guid);
    // Whole seconds in UTC, which the month-first text form shows without a fraction or a zone.
    const platform::DateTime date(2026, 12, 18, 9, 16, 32, 0, platform::DateTimeKind::Utc);
    const auto dateValue = AnalyticsValue::Of(date);
    EXPECT_EQ(dateValue->ToString(), "12/18/2026 09:16:32");
    EXPECT_EQ(dateValue->AsDateTime(), date);
    EXPECT_EQ(AnalyticsValue::Of(platform::Color32(1, 2, 3, 255))->AsColor32().b, 3);
    const auto bounds = AnalyticsValue::Of(platform::Bounds({1, 2, 3}, {4, 6, 8}));
    EXPECT_EQ(AvWrite(bounds), R"({"center": {"x": 1, "y": 2, "z": 3}, "size": {"x": 4, "y": 6, "z": 8}})");
    // The box was built from its centre and full size, and extents are half the size, so a size of
    // 6 along y gives 3.
    EXPECT_FLOAT_EQ(bounds->AsBounds().extents.y, 3.0f);
}

namespace {

// Pairs an input with the text of the value it yields. The word "absent" marks a null pointer,
// which differs from "null", a value that was read.
struct ReaderCase {
    const char* name;
    std::string text;
    // The reread value written again, or "absent".
    std::string written;
};

}  // namespace

TEST(AnalyticsValueReader, IsLenientAboutCommasAndStrictAboutUnknownWordsInContainers) {
    // The same unknown word has two outcomes: alone it becomes a null value, inside an array it
    // makes the entire array absent. Separators matter less, as "[1 2]" and "[1, 2, , 3]" both
    // read normally, but a missing closing bracket or colon loses the container.
    const std::vector<ReaderCase> cases = {
        {"a doubled comma is skipped", "[1, 2, , 3]", "[1, 2, 3]"},
        {"a missing comma is not required", "[1 2]", "[1, 2]"},
        {"an unknown word at the top is null", "tru", "null"},
        {"an unknown word in an array fails it", "[tru]", "absent"},
        {"an unknown escape is dropped", R"("a\qb")", R"("ab")"},
        {"a unit escape", R"("\u0041")", R"("A")"},
        {"a surrogate pair is one character", R"("\ud83d\ude00")", "\"\xf0\x9f\x98\x80\""},
        {"an empty text is null", "", "null"},
        {"white space only is null", " \t\r\n", "null"},
        {"a truncated array is absent", "[1", "absent"},
        {"a truncated object is absent", R"({"a": 1)", "absent"},
        {"an object without a colon is absent", R"({"a" 1})", "absent"},
        {"a repeated key replaces in place", R"({"a": 1, "b": 2, "a": 3})", R"({"a": 3, "b": 2})"},
        {"a word that is no number reads as 0", "-x", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AvPtr value = AnalyticsValue::Deserialize(c.text);
        // The pointer is checked first because an absent value cannot be written.
        EXPECT_EQ(value ? AvWrite(value) : "absent", c.written);
    }
}

TEST(AnalyticsValueReader, StopsWithAnErrorOnAStrayColonOrTooDeepANesting) {
    // The last text is also cut short, yet it must throw and not count as merely truncated: the
    // colon is met before the end.
    for (const char* text : {"[:]", "[1, :]", R"({"a": [:]})", "[[:"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(AnalyticsValue::Deserialize(text), platform::FormatException);
    }
    // Opens depth arrays inside each other and closes them again, so a depth of 3 gives "[[[]]]".
    const auto nested = [](int32_t depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    EXPECT_NE(AnalyticsValue::Deserialize(nested(AnalyticsValueReader::MaxDepth)), nullptr);
    // The limit itself is still allowed and one level more is refused, which pins the comparison
    // at its edge.
    EXPECT_THROW(AnalyticsValue::Deserialize(nested(AnalyticsValueReader::MaxDepth + 1)), platform::FormatException);
    // Nothing is closed here, so the depth limit must stop the reader before it reaches the end,
    // where a truncated array would give a null pointer.
    EXPECT_THROW(AnalyticsValue::Deserialize(std::string(100000, '[')), platform::FormatException);
}

TEST(AnalyticsValueReader, TheTypedFormGivesItsValueTheNamedKinds) {
    // An object with JsonType, DataType and Value is not read as three members; the two names set
    // the kinds and Value supplies the content.
    const AvPtr vector = AnalyticsValue::Deserialize(R"({"JsonType": "OBJECT", "DataType": "VECTOR", "Value": {"x": 1, "y": 2}})");
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->valueType(), AnalyticsValue::ValueTypes::OBJECT);
    EXPECT_EQ(vector->dataType(), AnalyticsValue::DataTypes::VECTOR);
    EXPECT_FLOAT_EQ(vector->AsVector2().y, 2.0f);

    auto typed = AnalyticsValue::Of(platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"));
    std::string text;
    typed->Write(text, true);
    EXPECT_EQ(text, R"({"JsonType": "STRING", "DataType": "GUID", "Value": "0f8fad5b-d9cb-469f-a165-70867728950e"})");
    // The plain form would come back as an ordinary text; the typed form is what preserves the
    // GUID kind.
    EXPECT_EQ(AnalyticsValue::Deserialize(text)->dataType(), AnalyticsValue::DataTypes::GUID);

    // An unknown kind name and a missing Value fail with different exceptions, so a caller that
    // handles bad input has to expect both besides FormatException.
    EXPECT_THROW(AnalyticsValue::Deserialize(R"({"JsonType": "WORD", "DataType": "VECTOR", "Value": 1})"), platform::ArgumentException);
    EXPECT_THROW(AnalyticsValue::Deserialize(R"({"JsonType": "OBJECT", "DataType": "VECTOR"})"), platform::KeyNotFoundException);
    // A unit escape with a character that is no hex digit is an error, whereas an unknown escape
    // such as \q is just dropped.
    EXPECT_THROW(AnalyticsValue::Deserialize(R"("\u00g1")"), platform::FormatException);
}

}  // namespace quorvex::tests::AnalyticsValueTest
