/*
 * Feeds small in-memory JSON documents to SellXParser and checks which campaigns and events come
 * back and what is logged as an error. The two helpers build a document that parses without
 * complaint, and the tests then change a piece of it, so a different result can be traced to that
 * change. Campaigns list their events by name, while the events sit beside them at the top level
 * of the same document. Tests that count errors open a GameLoggerCapture before the parse and read
 * it afterwards. The last test covers ClientTemplateUtils, which flattens an event's template data
 * into a map.
 */
#include "DataSource/SellX/Models/SellXParser.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/json/Json.h"

#include "SellX/ClientTemplateUtils.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::SellXParserTest {

using platform::Json;
using platform::JsonValue;

namespace {

// Builds an event that the parser accepts. Order, LimitLifetime and ShowTimer are given as text
// ("2", "4", "true") while EventId and Duration are real numbers, so a successful parse also
// proves the conversion from text. A non-empty extra must be raw member text such as "A":1,
// without a leading comma, because the comma and the closing brace are added here.
JsonValue Event(const std::string& extra = {}) {
    std::string text = R"({"IsOverridden":true,"EventId":7,"Order":"2","EventType":"Popup","TemplateAssetId":"tpl",)"
                       R"("Duration":1.5,"StartTriggers":[{"TriggerType":"ChapterWon","Values":[{"Key":"Value","Value":"3"}]}],)"
                       R"("EndTriggers":[{"TriggerType":"Time","Values":[{"Key":"Value","Value":"9"}]}],)"
                       R"("PopupPlacements":[{"Order":1,"Type":"Hub","LimitSession":1,"LimitLifetime":"4","Cooldown":0.5,"Key":"k"}],)"
                       R"("Badge":{"Position":"Left","ShowTimer":"true","AssetId":"badge","Order":3},)"
                       R"("EventsData":[{"ComponentKey":"Title","ComponentAttributes":[{"AttributeKey":"Text","AttributeValue":"Hi"}]}],)"
                       R"("segment data":{"DailyQuestsTemplateId":"d1"})";
    if (!extra.empty()) text += "," + extra;
    JsonValue event = Json::Parse(text + "}");
    return event;
}

// Puts one campaign, Summer, and its two events at the top level. The start text is spliced into
// the JSON unescaped, so it must hold no quotes or backslashes; it may be a malformed date, since
// it is still a valid JSON string.
JsonValue Document(JsonValue first, JsonValue second, const std::string& start = "2026-01-02 10:00") {
    JsonValue document = JsonValue::object();
    document["Summer"] = Json::Parse(R"({"Id":1,"StartTime":")" + start +
                                     R"(","EndTime":"2026-02-01 23:59","Events":["first","second"]})");
    document["first"] = std::move(first);
    document["second"] = std::move(second);
    return document;
}

}  // namespace

TEST(SellXParser, OneCampaignWithTwoEventsNamedAfterTheirEntries) {
    const auto campaigns = SellXParser::ParseSellXCampaigns(Document(Event(), Event()), "hash-1");
    ASSERT_TRUE(campaigns.has_value());
    ASSERT_EQ(campaigns->size(), 1u);
    const auto& campaign = *campaigns->at("Summer");
    EXPECT_EQ(campaign.Name, "Summer");
    EXPECT_EQ(campaign.Hash, "hash-1");
    EXPECT_EQ(campaign.StartTime, platform::DateTime(2026, 1, 2, 10, 0, 0));
    EXPECT_EQ(campaign.EndTime, platform::DateTime(2026, 2, 1, 23, 59, 0));
    // The size is asserted before any indexing, because ASSERT ends the test here, whereas EXPECT
    // would carry on and read past the end of a short vector.
    ASSERT_EQ(campaign.Events.size(), 2u);
    EXPECT_EQ(campaign.Events[0].Name, "first");
    EXPECT_EQ(campaign.Events[1].Name, "second");

    const SellX_Event& event = campaign.Events[0];
    EXPECT_EQ(event.EventId, 7u);
    EXPECT_EQ(event.Order, 2);
    // Exact comparison of floats works because 1.5, and 0.5 further down, have exact binary forms;
    // a value like 0.1 would need care with its type.
    EXPECT_EQ(event.Duration, 1.5f);
    EXPECT_EQ(event.EventType, "Popup");
    EXPECT_EQ(event.StartTriggers[0].TriggerName, "ChapterWon");
    EXPECT_EQ(event.StartTriggers[0].Values.at("Value"), "3");
    EXPECT_EQ(event.EndTriggers[0].Values.at("Value"), "9");
    EXPECT_EQ(event.PopupPlacements[0].PlacementType, "Hub");
    EXPECT_EQ(event.PopupPlacements[0].LimitLifetime, 4);
    EXPECT_EQ(event.PopupPlacements[0].Cooldown, 0.5f);
    ASSERT_TRUE(event.Badge.has_value());
    EXPECT_TRUE(event.Badge->ShowTimer);
    EXPECT_EQ(event.Badge->BadgeAssetId, "badge");
    EXPECT_EQ(event.TemplateData[0].Attributes[0].AttributeValue, "Hi");
    ASSERT_TRUE(event.SegmentData.has_value());
    EXPECT_EQ((*event.SegmentData)["DailyQuestsTemplateId"], "d1");
    // The lookup receives only an event name, so it depends on the parse above having already run.
    // The result is compared as exact text, so compact spacing and the original member order both
    // matter.
    EXPECT_EQ(SellXParser::GetTemplateData("first"),
              R"([{"ComponentKey":"Title","ComponentAttributes":[{"AttributeKey":"Text","AttributeValue":"Hi"}]}])");
    EXPECT_FALSE(SellXParser::GetTemplateData("nobody").has_value());
}

// Summer ends up listing first, second, missing, first. The event that is not overridden is passed
// over silently both times, the one without a Badge logs an error, and the unknown name logs
// another, which makes two errors and an empty but present campaign.
TEST(SellXParser, SkippedEventsKeepTheirCampaign) {
    GameLoggerCapture log;
    JsonValue notOverridden = Event();
    notOverridden["IsOverridden"] = false;
    JsonValue withoutBadge = Event();
    withoutBadge.erase("Badge");
    JsonValue document = Document(notOverridden, withoutBadge);
    document["Summer"]["Events"].push_back("missing");
    document["Summer"]["Events"].push_back("first");
    // Loose has no EndTime, so it is neither returned as a campaign nor reported as an error; the
    // size of 1 and the two errors below depend on that.
    document["Loose"] = Json::Parse(R"({"StartTime":"2026-01-01 00:00","Events":[]})");

    const auto campaigns = SellXParser::ParseSellXCampaigns(document, "h");
    ASSERT_TRUE(campaigns.has_value());
    ASSERT_EQ(campaigns->size(), 1u);
    EXPECT_TRUE(campaigns->at("Summer")->Events.empty());
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Calling rfind with position 0 and comparing to 0 is a starts-with test. Only the prefix is
    // fixed, as the text of the event follows it.
    EXPECT_EQ(errors[0].rfind("[SellXParser] : Could not get Badge from Event \"{", 0), 0u) << errors[0];
    // The index is the zero-based position in the Events list: first is 0, second is 1, missing is
    // 2.
    EXPECT_EQ(errors[1], "[SellXParser] : Could not get Event with index 2 from Campaign \"Summer\"");
}

// An empty object differs from an absent member: without Badge the event is dropped with an error,
// but with an empty Badge it is kept and its Badge has no value. Names are not made unique either,
// so listing first twice yields two events.
TEST(SellXParser, EmptyBadgeAndSegmentDataGiveNoneAndRepeatedNamesRepeat) {
    JsonValue event = Event();
    event["Badge"] = JsonValue::object();
    event["segment data"] = JsonValue::object();
    JsonValue document = Document(event, Event());
    document["Summer"]["Events"] = Json::Parse(R"(["first","first"])");
    const auto campaigns = SellXParser::ParseSellXCampaigns(document, "h");
    ASSERT_TRUE(campaigns.has_value());
    const auto& events = campaigns->at("Summer")->Events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[0].Badge.has_value());
    EXPECT_FALSE(events[0].SegmentData.has_value());
}

TEST(SellXParser, ABadEventIsLeftOutAloneNamedOnceAndTheOthersApply) {
    struct Case {
        const char* name;
        JsonValue event;
    };
    // Each call starts from a new valid event, so an edit never leaks into another case.
    const auto edited = [](auto edit) {
        JsonValue event = Event();
        edit(event);
        return event;
    };
    // Most rows spoil one member of a valid event; the last two replace the whole event, one with
    // a JSON string that merely looks like cut-off JSON, the other with null. EventId 1e30 is a
    // valid JSON number but lies far beyond 64-bit range. The template and badge ids show that
    // path parts such as ".." and backslashes are refused.
    const Case cases[] = {
        {"IsOverridden absent", edited([](JsonValue& e) { e.erase("IsOverridden"); })},
        {"IsOverridden a word", edited([](JsonValue& e) { e["IsOverridden"] = "maybe"; })},
        {"key twice in one trigger",
         edited([](JsonValue& e) { e["StartTriggers"][0]["Values"].push_back(Json::Parse(R"({"Key":"Value","Value":"4"})")); })},
        {"Duration absent", edited([](JsonValue& e) { e.erase("Duration"); })},
        {"Duration a word", edited([](JsonValue& e) { e["Duration"] = "long"; })},
        {"EventId negative", edited([](JsonValue& e) { e["EventId"] = -3; })},
        {"EventId huge", edited([](JsonValue& e) { e["EventId"] = 1e30; })},
        {"Order null", edited([](JsonValue& e) { e["Order"] = nullptr; })},
        {"triggers as object", edited([](JsonValue& e) { e["EndTriggers"] = JsonValue::object(); })},
        {"a trigger that is a number", edited([](JsonValue& e) { e["StartTriggers"] = Json::Parse("[5]"); })},
        {"placements as text", edited([](JsonValue& e) { e["PopupPlacements"] = "everywhere"; })},
        {"badge as array", edited([](JsonValue& e) { e["Badge"] = JsonValue::array(); })},
        {"segment data as text", edited([](JsonValue& e) { e["segment data"] = "vip"; })},
        {"attributes as number", edited([](JsonValue& e) { e["EventsData"][0]["ComponentAttributes"] = 9; })},
        {"a template id that climbs out of its folder", edited([](JsonValue& e) { e["TemplateAssetId"] = "../../Settings/kits"; })},
        {"a template id of two dots", edited([](JsonValue& e) { e["TemplateAssetId"] = ".."; })},
        {"a badge id with a backslash", edited([](JsonValue& e) { e["Badge"]["AssetId"] = "a\\b"; })},
        {"an event cut to text", JsonValue(R"({"IsOverridden":true,"EventId":7,"Ord)")},
        {"an event that is null", JsonValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Listed twice and by a second campaign too: still named once, and the good event stays.
        JsonValue document = Document(c.event, Event());
        document["Summer"]["Events"].push_back("first");
        document["Autumn"] = Json::Parse(R"({"StartTime":"2026-09-01 00:00","EndTime":"2026-10-01 00:00","Events":["first","second"]})");
        // Opened inside the loop so that the count of one error applies to a single case.
        GameLoggerCapture log;
        const auto campaigns = SellXParser::ParseSellXCampaigns(document, "h");
        ASSERT_TRUE(campaigns.has_value());
        ASSERT_EQ(campaigns->size(), 2u);
        for (const char* campaign : {"Summer", "Autumn"}) {
            const auto& events = campaigns->at(campaign)->Events;
            ASSERT_EQ(events.size(), 1u) << campaign;
            EXPECT_EQ(events[0].Name, "second");
            EXPECT_EQ(events[0].EventId, 7u);
        }
        // The bad event is referenced three times, twice by Summer and once by Autumn, yet exactly
        // one message is expected. The prefix check stops before the campaign name, so it does not
        // fix which campaign is mentioned.
        const auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("[SellXParser] : Event \"first\" of campaign ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("the event is left out"), std::string::npos);
    }
}

TEST(SellXParser, ACampaignThatDoesNotReadIsLeftOutAloneAndStrayMembersAreNoCampaigns) {
    JsonValue document = Document(Event(), Event());
    // A top-level member that is not an object is ignored without an error, whereas Broken has all
    // the campaign members but an array as StartTime, so it is reported.
    document["x"] = 3;
    document["Broken"] = Json::Parse(R"({"StartTime":["2026-09-01 00:00"],"EndTime":"2026-10-01 00:00","Events":["first"]})");
    GameLoggerCapture log;
    const auto campaigns = SellXParser::ParseSellXCampaigns(document, "h");
    ASSERT_TRUE(campaigns.has_value());
    ASSERT_EQ(campaigns->size(), 1u);
    EXPECT_EQ(campaigns->at("Summer")->Events.size(), 2u);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[SellXParser] : Campaign \"Broken\" does not read (", 0), 0u) << errors[0];
    // A root that is not an object gives no result at all, unlike a bad campaign, which costs only
    // itself.
    EXPECT_FALSE(SellXParser::ParseSellXCampaigns(Json::Parse("[1]"), "h").has_value());

    // The name is the service's text, quoted and escaped: it cannot forge a line of its own.
    JsonValue forged = Document(Event(), Event());
    // The key holds real carriage return, newline and escape characters. The expected text below
    // is a raw literal, so there \r, \n and \x1b are visible backslash sequences, which keeps the
    // message on one line.
    forged["Broken\r\n[Error] forged\x1b[2J"] = document["Broken"];
    GameLoggerCapture forgedLog;
    SellXParser::ParseSellXCampaigns(forged, "h");
    const auto lines = forgedLog.Messages(LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(R"([SellXParser] : Campaign "Broken\r\n[Error] forged\x1b[2J" does not read ()", 0), 0u) << lines[0];
}

TEST(SellXParser, ACampaignWhoseDatesDoNotReadIsLeftOutAloneAndNamed) {
    // The form is strict: a one-digit month or hour and added seconds fail, although each is
    // readable as a date. The last value has the right shape but month 13, day 45 and 25:61 are
    // out of range.
    for (const char* start : {"2026-1-02 10:00", "2026-01-02 10:00:00", "2026-01-02 9:00", "someday", "2026-13-45 25:61"}) {
        SCOPED_TRACE(start);
        JsonValue document = Document(Event(), Event(), start);
        document["Autumn"] = Json::Parse(R"({"StartTime":"2026-09-01 00:00","EndTime":"2026-10-01 00:00","Events":["first"]})");
        GameLoggerCapture log;
        const auto campaigns = SellXParser::ParseSellXCampaigns(document, "h");
        ASSERT_TRUE(campaigns.has_value());
        // Looked up with count because at would throw for the absent campaign.
        EXPECT_EQ(campaigns->count("Summer"), 0u);
        ASSERT_EQ(campaigns->count("Autumn"), 1u);
        EXPECT_EQ(campaigns->at("Autumn")->Events.size(), 1u);
        EXPECT_TRUE(log.Contains(std::string("Campaign \"Summer\" StartTime \"") + start + "\" is no date"));
    }
}

// Keys must be unique within one trigger, not across triggers; the same key twice inside a single
// trigger makes the event bad.
TEST(SellXParser, TwoTriggersMayEachUseTheKeyValue) {
    const auto triggers = SellXParser::ParseSellXTriggers(Json::Parse(
        R"([{"TriggerType":"A","Values":[{"Key":"Value","Value":"1"}]},{"TriggerType":"B","Values":[{"Key":"Value","Value":"2"}]}])"));
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].Values.at("Value"), "1");
    EXPECT_EQ(triggers[1].Values.at("Value"), "2");
}

TEST(ClientTemplateUtils, DataToDictionaryKeysEveryAttributeAndRefusesARepeat) {
    // Empty has no attributes and so adds no entry: three components give three pairs.
    std::vector<SellX_TemplateData> data{{"Title", {{"Text", "Hi"}, {"Color", "red"}}}, {"Empty", {}}, {"Body", {{"Text", "Yo"}}}};
    const auto join = [](const std::string& component, const std::string& attribute) { return component + "." + attribute; };
    const auto map = ClientTemplateUtils::DataToDictionary(&data, join);
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"Title.Text", "Hi"}, {"Title.Color", "red"}, {"Body.Text", "Yo"}}));
    EXPECT_TRUE(ClientTemplateUtils::DataToDictionary(nullptr, join).empty());
    // Dropping the component name makes Title and Body both produce the key Text. The clash must
    // throw, since silently keeping either "Hi" or "Yo" would lose data.
    const auto attributeOnly = [](const std::string&, const std::string& attribute) { return attribute; };
    EXPECT_THROW(ClientTemplateUtils::DataToDictionary(&data, attributeOnly), platform::ArgumentException);
}

}  // namespace quorvex::tests::SellXParserTest
