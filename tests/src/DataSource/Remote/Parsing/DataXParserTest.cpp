/*
 * Pins down how the remote service's two answer forms become the game's own JSON. The client form
 * is an object of sheets, while the admin form is a list of key and value entries. Both yield a
 * pair of the written text and the parsed document, and the tests compare the text exactly, so
 * member order and number format count. Failures must leave the parser as exceptions after one
 * logged error, while an unknown form gives an empty pair and no log.
 */
#include "DataSource/Remote/Parsing/DataXParser.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/json/Json.h"

#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::DataXParserTest {

using platform::Json;
using platform::JsonValue;

namespace {

// The four parameter sheets every client answer needs, one row each.
JsonValue ClientAnswer(const std::string& extraMembers = {}) {
    // The closing brace is left off until the end so that further sheets can be appended to the
    // same object.
    std::string text = R"({"Globals":[{"Parameter":"Flag","Value":true},{"Parameter":"Count","Value":3},)"
                       R"({"Parameter":"Text","Value":"0.5"}],)"
                       R"("ExtraEnergyPopUp":[{"Parameter":"PlayGameEnergyCost","Value":"5"}],)"
                       R"("RateUs":[{"Parameter":"Is Rate Us Enabled Android","Value":"false"}],)"
                       R"("Leaderboard":[{"Parameter":"Is Leaderboard Enabled","Value":"true"}])";
    // A case may pass a second "Globals" here. The key then occurs twice in the text, and the
    // failure cases count on the later one being read.
    if (!extraMembers.empty()) text += "," + extraMembers;
    return Json::Parse(text + "}");
}

// Parameter rows turn into one object per sheet with every value as text: true becomes "True" and
// 3 becomes "3". The closing brace is missing here as well, so a test can add the row sheets it
// expects.
const std::string ParameterText =
    R"({"Globals":{"Flag":"True","Count":"3","Text":"0.5"},"ExtraEnergyPopUp":{"PlayGameEnergyCost":"5"},)"
    R"("RateUs":{"Is Rate Us Enabled Android":"false"},"Leaderboard":{"Is Leaderboard Enabled":"true"})";

// Goes through the general entry point, not the client method directly, and returns only the text.
// It needs a successful parse, since the optional is dereferenced unchecked.
std::string ClientText(const JsonValue& answer) {
    return *DataXParser::ParseRemoteConfigJson(RemoteJsonType::ClientAPI, answer).first;
}

}  // namespace

TEST(DataXParser, ClientAnswerWithOnlyParameterSheetsWritesTheFourObjects) {
    const auto [text, document] = DataXParser::ParseClientAPIJsonToGameJson(ClientAnswer());
    EXPECT_EQ(*text, ParameterText + "}");
    ASSERT_TRUE(document.has_value());
    // Text and document have to describe the same content, as callers may use either.
    EXPECT_EQ(Json::Write(*document), *text);
}

TEST(DataXParser, RowSheetsFollowInTheirOwnOrderThenBaseValuesCopiedUnchanged) {
    // The sheets are listed in the reverse of the expected order, which shows that the output
    // order comes from the parser and not from the answer.
    const JsonValue answer = ClientAnswer(
        R"("BaseValues":{"ch1":{"BaseEnemyHealthValues":{"slime":12.5},"BaseEnemyAttackValues":{"slime":2}}},)"
        R"("RandomDistribution":[{"Weight":"coins","Step":10,"Distributions":[5,"7",0]}],)"
        R"("GearWeightsData":[{"name":"crate","rarity":{"Common":2,"rare":"0.5"},"element":[1,2]}],)"
        R"("GearData":[{"GeneralId":"axe","GearType":"Weapon","TitleKeys":["A",1],"MythicalTitleKeys":null}],)"
        R"("Chapters":[{"MapName":"Forest","TitleKey":"CH.1","Extra":"x"}],)"
        R"("SKU":[{"Sku":"gems","AppleSKU":"a.gems","GoogleSKU":"g.gems","Usd_Price":"4.99"},{"Sku":"none"}],)"
        R"("Store":[{"Internal_ID":"pack","SKU":"gems","PurchaseValue":250}])");
    // The conversions to watch: PurchaseValue 250 becomes the text "250", "4.99" becomes the
    // number 4.99 under the name UsdPrice, and an absent price becomes 0.0. Absent texts are
    // written as null, the unknown member "Extra" is dropped, and an "element" that is an array
    // instead of an object gives an empty elementTypes.
    EXPECT_EQ(ClientText(answer),
              ParameterText +
                  R"(,"Store":[{"Internal_ID":"pack","SKU":"gems","iOS_ID":null,"GPlay_ID":null,"ResourceString":null,"PurchaseValue":"250"}],)"
                  R"("SKU":[{"Sku":"gems","AppleSKU":"a.gems","GoogleSKU":"g.gems","UsdPrice":4.99},)"
                  R"({"Sku":"none","AppleSKU":null,"GoogleSKU":null,"UsdPrice":0.0}],)"
                  R"("Chapters":[{"MapName":"Forest","MetaBgAssetId":null,"QuorvexBgAssetId":null,"Req1Reward":null,)"
                  R"("Req2Reward":null,"Req3Reward":null,"TitleKey":"CH.1","DescriptionKey":null,"NewEnemies":null}],)"
                  R"("GearData":[{"GeneralId":"axe","GearType":"Weapon","TitleKeys":["A","1"],"MythicalTitleKeys":null}],)"
                  R"("GearWeightsData":[{"CategoryName":"crate","rarities":{"Common":2.0,"rare":0.5},"elementTypes":{}}],)"
                  R"("RandomDistribution":[{"weightName":"coins","step":10,"values":[5,7,0]}],)"
                  R"("BaseValues":{"ch1":{"BaseEnemyHealthValues":{"slime":12.5},"BaseEnemyAttackValues":{"slime":2}}}})");
}

TEST(DataXParser, ClientFailuresEndTheParseAndAreLogged) {
    // One bad answer and the failure it must cause. An empty message means that only the
    // exception's type is compared.
    struct Case {
        const char* name;
        JsonValue answer;
        std::string typeName;
        std::string message;
    };
    // The first three cases edit a finished answer in a lambda, since they remove or replace a
    // required sheet. Most others only append a sheet. Distributions must fit 0 to 65535, so -1
    // and 70000 overflow, while null counts as a format error.
    const Case cases[] = {
        {"empty RateUs", [] { auto a = ClientAnswer(); a["RateUs"] = JsonValue::array(); return a; }(), "Exception",
         "Did not find any par val values."},
        {"missing Leaderboard", [] { auto a = ClientAnswer(); a.erase("Leaderboard"); return a; }(), "Exception",
         "Did not find any par val values."},
        {"Globals as object", [] { auto a = ClientAnswer(); a["Globals"] = JsonValue::object(); return a; }(),
         "InvalidCastException", ""},
        {"repeated parameter", ClientAnswer(R"("Globals":[{"Parameter":"A","Value":"1"},{"Parameter":"A","Value":"2"}])"),
         "ArgumentException", ""},
        {"parameter without name", ClientAnswer(R"("Globals":[{"Value":"1"}])"), "ArgumentNullException", ""},
        {"row sheet not an array", ClientAnswer(R"("Store":{"a":1})"), "InvalidCastException", ""},
        {"row not an object", ClientAnswer(R"("SKU":[3])"), "InvalidCastException", ""},
        {"price not a number", ClientAnswer(R"("SKU":[{"Usd_Price":"cheap"}])"), "FormatException", ""},
        {"text from an object", ClientAnswer(R"("Chapters":[{"MapName":{}}])"), "InvalidCastException", ""},
        {"distribution below zero", ClientAnswer(R"("RandomDistribution":[{"Weight":"w","Distributions":[-1]}])"),
         "OverflowException", ""},
        {"distribution above 65535", ClientAnswer(R"("RandomDistribution":[{"Weight":"w","Distributions":[70000]}])"),
         "OverflowException", ""},
        {"distribution null", ClientAnswer(R"("RandomDistribution":[{"Weight":"w","Distributions":[null]}])"),
         "FormatException", ""},
        {"missing distributions", ClientAnswer(R"("RandomDistribution":[{"Weight":"w"}])"), "NullReferenceException", ""},
        {"no configuration", JsonValue(nullptr), "NullReferenceException", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the check after the parse sees this case's lines
        // alone.
        GameLoggerCapture log;
        try {
            // The null answer stands for having no configuration at all and is passed as an empty
            // optional, not as a JSON null.
            DataXParser::ParseRemoteConfigJson(RemoteJsonType::ClientAPI,
                                               c.answer.is_null() ? std::nullopt : std::optional<JsonValue>(c.answer));
            ADD_FAILURE() << "parsed";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.TypeName(), c.typeName);
            if (!c.message.empty()) {
                EXPECT_EQ(e.Message(), c.message);
            }
        }
        // The error is logged exactly once and the exception still reaches the caller; logging
        // does not replace throwing.
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{DataXParser::PARSE_FAILED_MESSAGE});
    }
}

TEST(DataXParser, AdminEntriesBecomeSheetsAndKeylessOnesAreSkippedWithAWarning) {
    GameLoggerCapture log;
    // The first entry has no key and must be skipped, with the remaining six still read.
    const JsonValue answer = Json::Parse(
        R"({"value":[{"value":[]},{"key":"Globals","value":[]},)"
        R"({"key":"RateUs","value":[{"Parameter":"Is Rate Us Enabled IOS","Value":"true"}]},)"
        R"({"key":"Mystery","value":[{"a":1}]},{"key":"LuckyChestWheel","value":[]},)"
        R"({"key":"SKU","value":[{"Sku":"gems","Usd_Price":1.5}]},{"key":"BaseValues","value":{}}]})");
    const auto [text, document] = DataXParser::ParseRemoteConfigJson(RemoteJsonType::AdminAPI, answer);
    // Sheets keep the order of the entries here, unlike in the client form. An empty parameter
    // sheet gives an empty object, while the unknown "Mystery" loses its row and gives an empty
    // array, as does a BaseValues without content.
    EXPECT_EQ(*text, R"({"Globals":{},"RateUs":{"Is Rate Us Enabled IOS":"true"},"Mystery":[],"LuckyChestWheel":[],)"
                     R"("SKU":[{"Sku":"gems","AppleSKU":null,"GoogleSKU":null,"UsdPrice":1.5}],"BaseValues":[]})");
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{DataXParser::SCHEMA_ID_WARNING});
}

// BaseValues is first in the answer and stays first in the text. In the client form it would come
// last.
TEST(DataXParser, AdminBaseValuesWithContentReplacesItsPlaceAmongTheRowSheets) {
    const JsonValue answer = Json::Parse(
        R"({"value":[{"key":"BaseValues","value":{"ch1":{"BaseEnemyHealthValues":{"a":1}}}},)"
        R"({"key":"Store","value":[]}]})");
    EXPECT_EQ(*DataXParser::ParseAdminAPIJsonToGameJson(answer).first,
              R"({"BaseValues":{"ch1":{"BaseEnemyHealthValues":{"a":1}}},"Store":[]})");
}

TEST(DataXParser, AdminFailures) {
    // In turn: no "value" member, a "value" that is not a list, an entry without a value of its
    // own, and the same key twice.
    for (const char* text : {R"({"other":1})", R"({"value":{}})", R"({"value":[{"key":"Store"}]})",
                             R"({"value":[{"key":"Store","value":[]},{"key":"Store","value":[]}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DataXParser::ParseRemoteConfigJson(RemoteJsonType::AdminAPI, Json::Parse(text)), platform::Exception);
    }
}

TEST(DataXParser, AnUnknownFormGivesNothingWithoutALog) {
    GameLoggerCapture log;
    // The value 2 matches neither of the forms tested above. Nothing is thrown, so a caller has to
    // check the optionals.
    const auto [text, document] = DataXParser::ParseRemoteConfigJson(static_cast<RemoteJsonType>(2), ClientAnswer());
    EXPECT_FALSE(text.has_value());
    EXPECT_FALSE(document.has_value());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace quorvex::tests::DataXParserTest
