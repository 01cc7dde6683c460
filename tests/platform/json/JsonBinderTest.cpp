/*
 * Checks that JSON read through a type's Bind template fills its fields, that a value which does
 * not fit raises a FormatException naming its path, and that the record writer gives text which
 * the reader takes back unchanged. Row has a field for each conversion under test and nests
 * Weights, while Document holds rows so that a failure inside a list can be traced. The reading
 * tests go through ReadRow, which parses a text and binds it onto a prepared Row. The writer test
 * starts from a filled Row and compares both the text and the values read back from it.
 */
#include "platform/json/JsonBinder.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/json/JsonRecordWriter.h"

using namespace platform;

namespace quorvex::tests::JsonBinderTest {

namespace {

struct Weights {
    float common = 0;
    float rare = 0;
    template <class B>
    void Bind(B& b) {
        b("common", common);
        b("rare", rare);
    }
};

struct Row {
    std::optional<std::string> Sku;
    float UsdPrice = 0;
    int32_t Step = 0;
    uint16_t Small = 0;
    bool Flag = false;
    std::vector<uint16_t> values;
    std::optional<std::vector<std::string>> Keys;
    Weights rarities;
    std::vector<std::pair<std::string, float>> Extra;
    std::optional<DateTime> startTime;
    // Each call pairs a JSON name with a field. The order of the calls matches the member order
    // that the writer test expects, so moving one changes the written text.
    template <class B>
    void Bind(B& b) {
        b("Sku", Sku);
        b("UsdPrice", UsdPrice);
        b("Step", Step);
        b("Small", Small);
        b("Flag", Flag);
        b("values", values);
        b("Keys", Keys);
        b("rarities", rarities);
        b("Extra", Extra);
        b("startTime", startTime);
    }
};

struct Document {
    std::vector<Row> Rows;
    template <class B>
    void Bind(B& b) {
        b("Rows", Rows);
    }
};

Row ReadRow(const char* json) {
    Row row;
    // A start value other than zero lets a test tell a member that was left alone from one that
    // was set to zero. The "Row" passed below becomes the root of the path in failures, as in
    // 'Row.Step'.
    row.Step = 7;
    JsonBinder::Read(Json::Parse(json), row, "Row");
    return row;
}

}  // namespace

TEST(JsonBinder, MatchesNamesExactlyThenIgnoringCase) {
    EXPECT_EQ(ReadRow(R"({"sku":"a","SKU":"b"})").Sku, "a");
    EXPECT_EQ(ReadRow(R"({"sku":"a","Sku":"b"})").Sku, "b");
    // Both "RARITIES" and the nested "Common" match without regard to case, while "Gold" and
    // "unknown" have no field and are skipped without failing the read.
    const Row row = ReadRow(R"({"RARITIES":{"Common":2.0,"Gold":9.0},"unknown":[1,2]})");
    EXPECT_EQ(row.rarities.common, 2.0f);
    EXPECT_EQ(row.rarities.rare, 0.0f);
    EXPECT_EQ(row.Step, 7);  // missing members keep the field
    EXPECT_EQ(row.Sku, std::nullopt);
}

TEST(JsonBinder, ConvertsTheWayRemoteDocumentsNeed) {
    // Numbers may arrive quoted and text may arrive as a number. 65535 is the largest uint16_t,
    // and null is accepted for Keys because that field is optional. The object in Extra becomes
    // pairs in document order, so "b" stays ahead of "a".
    const Row row = ReadRow(R"({"Sku":3,"UsdPrice":"4.99","Step":"100","Small":65535,"Flag":"TRUE","values":[0,65535],
        "Keys":null,"Extra":{"b":1,"a":2.5},"startTime":"2025-03-01T09:30:00.25Z"})");
    EXPECT_EQ(row.Sku, "3");
    EXPECT_EQ(row.UsdPrice, 4.99f);
    EXPECT_EQ(row.Step, 100);
    EXPECT_EQ(row.Small, 65535);
    EXPECT_TRUE(row.Flag);
    EXPECT_EQ(row.values, (std::vector<uint16_t>{0, 65535}));
    EXPECT_EQ(row.Keys, std::nullopt);
    ASSERT_EQ(row.Extra.size(), 2u);
    EXPECT_EQ(row.Extra[0].first, "b");
    EXPECT_EQ(row.Extra[1].second, 2.5f);
    ASSERT_TRUE(row.startTime);
    EXPECT_EQ(*row.startTime, DateTime(2025, 3, 1, 9, 30, 0, 250));
    EXPECT_EQ(row.startTime->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ReadRow(R"({"Sku":true,"Step":3.0})").Sku, "True");
    EXPECT_EQ(ReadRow(R"({"Step":3.0})").Step, 3);
}

TEST(JsonBinder, OneBadValueFailsTheWholeReadNamingTheMember) {
    // Each text has one value that its field cannot hold. For example, 2147483648 is one past the
    // largest int32_t, and in [1,-1] the second element fails, so the path ends in [1].
    const struct {
        const char* json;
        const char* member;
    } failures[] = {
        {R"({"Step":null})", "Row.Step"},
        {R"({"Step":3.5})", "Row.Step"},
        {R"({"Step":"3.5"})", "Row.Step"},
        {R"({"Step":2147483648})", "Row.Step"},
        {R"({"UsdPrice":"abc"})", "Row.UsdPrice"},
        {R"({"Small":70000})", "Row.Small"},
        {R"({"values":[1,-1]})", "Row.values[1]"},
        {R"({"values":{}})", "Row.values"},
        {R"({"rarities":null})", "Row.rarities"},
        {R"({"rarities":[]})", "Row.rarities"},
        {R"({"rarities":{"rare":"x"}})", "Row.rarities.rare"},
        {R"({"Sku":[]})", "Row.Sku"},
        {R"({"Flag":"yes"})", "Row.Flag"},
        {R"({"startTime":"soon"})", "Row.startTime"},
    };
    for (const auto& f : failures) {
        try {
            ReadRow(f.json);
            ADD_FAILURE() << f.json;
        } catch (const FormatException& e) {
            // The quotes are part of the search, so a message naming 'Row.rarities.rare' does not
            // pass for 'Row.rarities'.
            EXPECT_NE(e.Message().find(std::string("'") + f.member + "'"), std::string::npos) << e.Message();
        }
    }
    try {
        JsonBinder::Read<Document>(Json::Parse(R"({"rows":[{"Step":1},{"Step":"x"}]})"));
        FAIL();
    } catch (const FormatException& e) {
        // Without a root name the path starts at the first member. It shows the bound name "Rows",
        // not the document's spelling "rows".
        EXPECT_NE(e.Message().find("'Rows[1].Step'"), std::string::npos) << e.Message();
    }
}

TEST(JsonRecordWriter, WritesDeclarationOrderNullsAndFloatWidth) {
    Row row;
    row.UsdPrice = 4.99f;
    row.Step = -2;
    row.values = {1, 2};
    row.rarities.common = 0.1f;
    row.Extra = {{"z", 5.0f}};
    row.startTime = DateTime(2025, 3, 1, 9, 30, 0, 0, DateTimeKind::Utc);
    const std::string text = Json::Write(JsonRecordWriter::ToJson(row));
    // 0.1f is written as 0.1, not as the longer digits it would have once widened to double. Empty
    // optionals are written as null instead of being left out, and a time without milliseconds has
    // no fraction.
    EXPECT_EQ(text,
              R"({"Sku":null,"UsdPrice":4.99,"Step":-2,"Small":0,"Flag":false,"values":[1,2],"Keys":null,)"
              R"("rarities":{"common":0.1,"rare":0.0},"Extra":{"z":5.0},"startTime":"2025-03-01T09:30:00Z"})");
    const Row back = JsonBinder::Read<Row>(Json::Parse(text));
    // Exact comparison works here because the short float text parses back to the same float.
    EXPECT_EQ(back.UsdPrice, row.UsdPrice);
    EXPECT_EQ(back.rarities.common, row.rarities.common);
    EXPECT_EQ(back.startTime, row.startTime);
    EXPECT_EQ(back.values, row.values);
}

}  // namespace quorvex::tests::JsonBinderTest
