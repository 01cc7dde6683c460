#include "DataSource/SellX/SellXStateSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/Exceptions.h"
#include "platform/io/File.h"

#include "DataSource/SellX/SellXStateSerializer.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace quorvex::tests::SellXStateSystemTest {

namespace {

struct StateStoreText final : ISellXStorage {
    std::string stored;
    int stores = 0;
    void StoreSellX(const std::string& sellX) override {
        stored = sellX;
        ++stores;
    }
    std::string FetchSellX() override { return stored; }
};

struct StateStoreReports final : SellXStateSystem::AnalyticsHandler {
    std::vector<AnalyticsReportEventRequest> events;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        events.push_back(request);
        return {};
    }
};

std::shared_ptr<SellXCampaignState> CampaignRecord(const std::string& name) {
    auto record = std::make_shared<SellXCampaignState>();
    record->name = name;
    return record;
}

std::vector<std::string> Names(const ISellXStateSystem& system) {
    std::vector<std::string> names;
    for (const auto& record : system.GetSellXState()) names.push_back(record->name);
    return names;
}

TEST(SellXStateSystem, AnEmptyProfileStartsWithNoCampaignsAndSavesAnEmptyArray) {
    auto storage = std::make_shared<StateStoreText>();
    SellXStateSystem system(storage);
    EXPECT_TRUE(system.GetSellXState().empty());
    system.Save();
    EXPECT_EQ(storage->stored, "[]");
}

TEST(SellXStateSystem, DuplicateRegistrationAndUnknownDiscardFailAndChangeNothing) {
    auto storage = std::make_shared<StateStoreText>();
    SellXStateSystem system(storage);
    system.RegisterCampaign(CampaignRecord("Spring"));
    try {
        system.RegisterCampaign(CampaignRecord("Spring"));
        FAIL() << "registered twice";
    } catch (const platform::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Tried to create campaign with name Spring, but it already exists!");
    }
    try {
        system.DiscardCampaign("Summer");
        FAIL() << "discarded an unknown name";
    } catch (const platform::KeyNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Could not remove campaign with name Summer");
    }
    EXPECT_EQ(Names(system), std::vector<std::string>{"Spring"});
    EXPECT_TRUE(system.HasCampaign("Spring"));
    EXPECT_FALSE(system.HasCampaign("spring"));
    system.DiscardCampaign("Spring");
    EXPECT_TRUE(system.GetSellXState().empty());
}

TEST(SellXStateSystem, StoredTextKeepsMemberOrderIntegersNullsAndTrimmedFractions) {
    auto record = CampaignRecord("Spring \"A\"");
    record->lifecycle = SellXCampaignState::LifecycleState::Started;
    record->state["z"] = "1";
    record->state["a"] = "2";
    auto event = std::make_shared<SellXEventState>();
    event->ownerName = record->name;
    event->name = "Offer1";
    event->lifecycle = SellXEventState::LifecycleState::WillEnd;
    event->type = SellXEventType::CalendarEvent;
    event->startTime = platform::DateTime(2025, 3, 1, 9, 30, 0, 250, platform::DateTimeKind::Utc);
    event->state["k\n"] = "v";
    record->events["Offer1"] = event;
    const std::string text = SellXStateSerializer::Write({record});
    EXPECT_EQ(text,
              R"([{"name":"Spring \"A\"","lifecycle":1,"state":{"z":"1","a":"2"},"events":{"Offer1":{"ownerName":"Spring \"A\"",)"
              R"("name":"Offer1","lifecycle":5,"type":1,"startTime":"2025-03-01T09:30:00.25Z","endTime":null,"state":{"k\n":"v"}}}}])");

    const auto read = SellXStateSerializer::Read(text);
    ASSERT_EQ(read.size(), 1u);
    const auto& back = *read[0]->events.at("Offer1");
    EXPECT_EQ(back.lifecycle, SellXEventState::LifecycleState::WillEnd);
    EXPECT_EQ(static_cast<int32_t>(back.lifecycle), 5);
    ASSERT_TRUE(back.startTime.has_value());
    EXPECT_EQ(*back.startTime, *event->startTime);
    EXPECT_EQ(back.startTime->Kind(), platform::DateTimeKind::Utc);
    EXPECT_FALSE(back.endTime.has_value());
    EXPECT_EQ(SellXStateSerializer::Write(read), text);
}

TEST(SellXStateSystem, ReadingMatchesMembersByNameAndLeavesMissingOnesEmpty) {
    auto storage = std::make_shared<StateStoreText>();
    storage->stored = R"([{"extra":true,"events":{"E":{"name":"E","lifecycle":5,"startTime":null,"endTime":"2025-03-01T09:30:00Z"}},"name":"C"}])";
    SellXStateSystem system(storage);
    ASSERT_EQ(Names(system), std::vector<std::string>{"C"});
    const auto& event = *system.GetCampaign("C")->events.at("E");
    EXPECT_EQ(event.lifecycle, SellXEventState::LifecycleState::WillEnd);
    EXPECT_FALSE(event.startTime.has_value());
    EXPECT_EQ(*event.endTime, platform::DateTime(2025, 3, 1, 9, 30, 0, 0, platform::DateTimeKind::Utc));
    EXPECT_TRUE(event.ownerName.empty());
}

TEST(SellXStateSystem, ClearWithoutSaveLeavesTheStoredText) {
    auto storage = std::make_shared<StateStoreText>();
    storage->stored = R"([{"name":"C","lifecycle":0,"state":{},"events":{}}])";
    SellXStateSystem system(storage);
    system.Clear();
    EXPECT_TRUE(system.GetSellXState().empty());
    EXPECT_EQ(storage->stores, 0);
    EXPECT_EQ(storage->stored, R"([{"name":"C","lifecycle":0,"state":{},"events":{}}])");
    system.Save();
    EXPECT_EQ(storage->stored, "[]");
}

TEST(SellXStateSystem, UnreadableTextIsKeptAsideReportedAndReplacedByAnEmptyList) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sellx_state_unreadable_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string cases[] = {"not json", R"({"name":"x"})", "[1,2", "null"};
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        GameLoggerCapture log;
        auto storage = std::make_shared<StateStoreText>();
        storage->stored = stored;
        auto reports = std::make_shared<StateStoreReports>();
        std::unique_ptr<SellXStateSystem> system;
        ASSERT_NO_THROW(system = std::make_unique<SellXStateSystem>(storage, reports, folder));
        EXPECT_TRUE(system->GetSellXState().empty());
        EXPECT_EQ(platform::File::ReadAllText(folder / SellXStateSystem::UNREADABLE_STATE_FILENAME), stored);
        ASSERT_EQ(reports->events.size(), 1u);
        EXPECT_EQ(reports->events[0].eventName, "error message");
        EXPECT_EQ(std::any_cast<std::string>(reports->events[0].properties.at("error_type")), "FormatException");
        EXPECT_TRUE(log.Contains("[SellXStateSystem] : Stored SellX state is not readable"));
        EXPECT_EQ(storage->stores, 0);
        system->Save();
        EXPECT_EQ(storage->stored, "[]");
    }
    std::filesystem::remove_all(folder);
}

// A stored record with a bad value costs only itself: the campaign (or the event) of that record
// starts afresh, the other records stand, each is named once and the text is kept for a look.
TEST(SellXStateSystem, AStoredRecordThatDoesNotReadIsLeftOutAloneAndNamed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sellx_state_record_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        const char* record;
        const char* named;
        // Whether the bad value is in an event record of campaign "Bad", which then stays.
        bool inEvent;
    };
    const Case cases[] = {
        {R"({"name":"Bad","lifecycle":"Started"})", "the campaign record 0 Bad: The stored live-ops state is not readable: \"lifecycle\" is not an integer.", false},
        {R"({"name":"Bad","lifecycle":4})", "the campaign record 0 Bad: The stored live-ops state is not readable: \"lifecycle\" = 4 is out of range.", false},
        {R"({"name":"Bad","lifecycle":-1})", "\"lifecycle\" = -1 is out of range", false},
        {R"({"name":"Bad","lifecycle":99999999999})", "\"lifecycle\" = 99999999999 is out of range", false},
        {R"({"name":"Bad","state":{"a":1}})", "the value of \"a\" is not a text", false},
        {R"({"name":7})", "the campaign record 0: The stored live-ops state is not readable: \"name\" is not a text.", false},
        {R"({"name":"Bad","events":[]})", "\"events\" is not an object", false},
        {R"("Bad")", "the campaign record 0: The stored live-ops state is not readable: a campaign is not an object.", false},
        {R"({"name":"Bad","events":{"E":{"name":"E","lifecycle":7}}})",
         "the event record E of campaign Bad: The stored live-ops state is not readable: \"lifecycle\" = 7 is out of range.", true},
        {R"({"name":"Bad","events":{"E":{"name":"E","type":3}}})", "\"type\" = 3 is out of range", true},
        {R"({"name":"Bad","events":{"E":{"name":"E","startTime":"someday"}}})", "the event record E of campaign Bad: ", true},
        {R"({"name":"Bad","events":{"E":{"name":"E","endTime":5}}})", "\"endTime\" is not a time", true},
        {R"({"name":"Bad","events":{"E":"Started"}})", "the event \"E\" is not an object", true},
    };
    const std::string good = R"({"name":"Good","lifecycle":1,"state":{"k":"v"},"events":{"F":{"name":"F","lifecycle":4,"type":1}}})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        GameLoggerCapture log;
        auto storage = std::make_shared<StateStoreText>();
        const std::string stored = std::string("[") + c.record + "," + good + "]";
        storage->stored = stored;
        auto reports = std::make_shared<StateStoreReports>();
        std::unique_ptr<SellXStateSystem> system;
        ASSERT_NO_THROW(system = std::make_unique<SellXStateSystem>(storage, reports, folder));
        EXPECT_EQ(Names(*system), c.inEvent ? (std::vector<std::string>{"Bad", "Good"}) : std::vector<std::string>{"Good"});
        if (c.inEvent) {
            EXPECT_TRUE(system->GetCampaign("Bad")->events.empty());
        }
        const auto& kept = *system->GetCampaign("Good");
        EXPECT_EQ(kept.lifecycle, SellXCampaignState::LifecycleState::Started);
        EXPECT_EQ(kept.state.at("k"), "v");
        EXPECT_EQ(kept.events.at("F")->lifecycle, SellXEventState::LifecycleState::Started);
        EXPECT_EQ(kept.events.at("F")->type, SellXEventType::CalendarEvent);
        const auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("[SellXStateSystem] : Stored SellX state: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        EXPECT_EQ(platform::File::ReadAllText(folder / SellXStateSystem::UNREADABLE_STATE_FILENAME), stored);
        EXPECT_TRUE(reports->events.empty()) << "the state was read";
        EXPECT_EQ(storage->stores, 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace quorvex::tests::SellXStateSystemTest
