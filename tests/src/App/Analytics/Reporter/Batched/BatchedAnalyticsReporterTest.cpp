// The batched reporter against the embedded ingestion sink over loopback HTTP, under the stepped
// frame loop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/LoopbackServer.h"

#include "App/Analytics/Reporter/Batched/BatchedAnalyticsReporter.h"
#include "Game/HTTPRequestSystem/HTTPRequestSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeDeviceStateService.h"
#include "support/FileSizeLimit.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/WriterGate.h"

using namespace quorvex;
namespace quorvex::tests::BatchedAnalyticsReporterTest {

using Json = nlohmann::ordered_json;

namespace {

// The whole body of the integration request, compared as one string, so key order and spacing
// count. The integration token goes in "token", while the game token fills both "Project Token"
// and "distinct_id". Swapping the first and third arguments of Create would show here.
constexpr const char* BarIntegrationBody =
    R"({"event":"Integration","properties":{"token":"integration-token","DevX":true,"mp_lib":"native",)"
    R"("$lib_version":"3.4.0","Project Token":"game-token","distinct_id":"game-token"}})";

// One simulated device with its network. Members are built in the order written and destroyed in
// reverse: the folder must come before the sink and the kept path, which both lie inside it, and
// the runtime comes first so that it outlives the rest.
struct BarWorld {
    platform::Runtime runtime;
    TempFolder folder;
    platform::IngestionSink sink{folder.Path() / "analytics" / "ingestion.jsonl", std::chrono::seconds(120)};
    std::shared_ptr<fakes::DeviceStateService> device = std::make_shared<fakes::DeviceStateService>();
    std::shared_ptr<HTTPRequestSystem> http = std::make_shared<HTTPRequestSystem>();

    // Each reporter made in one world shares the same device values and request system. Creating a
    // second one therefore acts like a later start on the same device: record counters and the
    // integration flag carry over.
    std::shared_ptr<BatchedAnalyticsReporter> Reporter(const std::string& root) {
        return BatchedAnalyticsReporter::Create("game-token", root, "integration-token", http, device);
    }
    std::shared_ptr<BatchedAnalyticsReporter> Reporter() { return Reporter(sink.root()); }
    std::filesystem::path kept = folder.Path() / "unsent.json";
    // The keeping file once the writer's thread is done with it.
    bool KeptExists() const {
        // The save runs on the writer's thread, so looking at once could miss a write or a removal
        // that is still queued.
        platform::FileWriter::Shared().Wait(kept);
        return platform::File::Exists(kept);
    }
    // Adds the keeping file and the offline switch to the usual arguments. Two calls in one world
    // stand for two starts that hand records over through that file.
    std::shared_ptr<BatchedAnalyticsReporter> Keeping(bool offline) {
        return BatchedAnalyticsReporter::Create("game-token", sink.root(), "integration-token", http, device, {kept, offline});
    }
    // Names come in record-number order because Records sorts them, so tests can compare whole
    // lists even when requests overtake each other.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& record : Records("track")) names.push_back(record["event"]);
        return names;
    }

    bool Until(const std::function<bool()>& done) { return testsupport::StepUntil(runtime, done); }
    // These are lower bounds, and a bound of 0 asks nothing: Counts(2, 0) returns once two track
    // records are in, whatever engage holds. A test that must rule out extra records compares
    // exact counts afterwards.
    bool Counts(size_t track, size_t engage) {
        return Until([&] {
            const auto counts = sink.counts();
            return counts.track >= track && counts.engage >= engage;
        });
    }
    // The records that reached a path, by record number: sends started by one flush run side by
    // side, so they may arrive in any order.
    std::vector<Json> Records(const std::string& path) {
        std::vector<Json> records;
        for (const auto& record : sink.Records())
            if (record.path == path) records.push_back(Json::parse(record.json));
        // Reads the number from the first digit on: "Event12" gives 12 and "People41" gives 41. A
        // record with no id, or an id without digits, gives -1 and sorts first. Comparing the ids
        // as text would put "Event10" before "Event2".
        auto number = [](const Json& record) {
            const std::string id = record.value("id", std::string());
            const size_t digits = id.find_first_of("0123456789");
            return digits == std::string::npos ? -1 : std::stoi(id.substr(digits));
        };
        std::stable_sort(records.begin(), records.end(), [&](const Json& a, const Json& b) { return number(a) < number(b); });
        return records;
    }
    // The request bodies that reached a path, in arrival order.
    std::vector<std::string> Bodies(const std::string& path) {
        // Counts requests where Records counts records: a batch of twenty is one entry here. It
        // takes the request's path with its slashes, "/track/", while Records takes the sink's
        // short name, "track".
        std::vector<std::string> bodies;
        for (const auto& request : sink.server().Received())
            if (request.path == path) bodies.push_back(request.body);
        return bodies;
    }
    // Steps simulated time without waiting for the network.
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 9.9 seconds is 594 frames and 0.2 is 12.
        // Plain truncation would lose a frame whenever the product falls just under a whole
        // number.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 60.0);
    }
};

// The order of the entries matters: the first test expects one profile record per entry in this
// order. The "library" value also comes back as mp_lib in the $identify record.
AnyMap BarSupers() {
    return AnyMap{{"library", std::string("client")}, {"app_version", std::string("1.2.7")}, {"session_id", std::string("s-1")}};
}

// Keys come in the order they were sent, because Json is the ordered variant. The default nlohmann
// type sorts its keys, and the order checks would then prove nothing.
std::vector<std::string> BarKeys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(BatchedAnalyticsReporter, TheFirstIdentifyOnAFreshDeviceSendsItsRecordsAndTheIntegration) {
    BarWorld world;
    auto reporter = world.Reporter();
    const AnyMap supers = BarSupers();
    reporter->Identify("player-1", AnyMap{}, supers);
    // Two track records are the $identify and identify_as_event, and three engage records are one
    // for each super property, as the user map is empty.
    ASSERT_TRUE(world.Counts(2, 3));
    // The flag is stored once the answer is back.
    ASSERT_TRUE(world.Until([&] { return world.device->values.count("Mixpanel.HasIntegratedLibrary") > 0; }));
    // The sink counts the integration apart from the track records, although it arrives on the
    // same path. That is why track holds two records below while "/track/" has three bodies.
    EXPECT_EQ(world.sink.counts().integration, 1u);

    const auto track = world.Records("track");
    ASSERT_EQ(track.size(), 2u);
    EXPECT_EQ(track[0]["event"], "$identify");
    EXPECT_EQ(track[0]["id"], "Event0");
    EXPECT_EQ(BarKeys(track[0]), (std::vector<std::string>{"event", "properties", "$mp_metadata", "id"}));
    EXPECT_EQ(BarKeys(track[0]["properties"]),
              (std::vector<std::string>{"token", "distinct_id", "time", "mp_lib", "$anon_distinct_id"}));
    EXPECT_EQ(track[0]["properties"]["$anon_distinct_id"], "player-1");
    EXPECT_EQ(track[0]["properties"]["token"], "game-token");
    EXPECT_EQ(track[0]["properties"]["mp_lib"], "client");
    EXPECT_EQ(BarKeys(track[0]["$mp_metadata"]),
              (std::vector<std::string>{"$mp_event_id", "$mp_session_id", "$mp_session_seq_id", "$mp_session_start_sec"}));
    // The sequence number runs over the session's events from 0, apart from the id, which comes
    // from a counter stored on the device. On a fresh device both start at 0.
    EXPECT_EQ(track[0]["$mp_metadata"]["$mp_session_seq_id"], 0);
    EXPECT_EQ(track[1]["event"], "identify_as_event");
    EXPECT_EQ(track[1]["id"], "Event1");
    EXPECT_EQ(track[1]["$mp_metadata"]["$mp_session_seq_id"], 1);
    EXPECT_EQ(track[1]["properties"]["session_id"], "s-1");

    const auto engage = world.Records("engage");
    ASSERT_EQ(engage.size(), 3u);
    const std::vector<std::string> names = {"library", "app_version", "session_id"};
    // Each profile record sets a single property, so "People0" carries library, "People1"
    // app_version and "People2" session_id.
    for (size_t i = 0; i < engage.size(); ++i) {
        EXPECT_EQ(engage[i]["id"], "People" + std::to_string(i));
        EXPECT_EQ(BarKeys(engage[i]), (std::vector<std::string>{"$set", "$token", "$distinct_id", "$time", "$mp_metadata", "id"}));
        EXPECT_EQ(BarKeys(engage[i]["$set"]), (std::vector<std::string>{names[i]}));
        EXPECT_EQ(engage[i]["$distinct_id"], "player-1");
    }
    // One request per flush: the $identify alone, then the identify event, then the profile.
    const auto tracks = world.Bodies("/track/");
    ASSERT_EQ(tracks.size(), 3u);
    // The integration body is searched for instead of expected at a fixed place, since its order
    // of arrival among the event requests is not fixed.
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), BarIntegrationBody), tracks.end());
    EXPECT_EQ(world.Bodies("/engage/").size(), 1u);
    const auto request = world.sink.server().Received().front();
    EXPECT_EQ(request.query, "ip=1");

    // The device stores the next number to hand out, not the last one used: events 0 and 1 leave
    // "2", profile records 0 to 2 leave "3".
    EXPECT_EQ(world.device->values.at("Mixpanel.EventAutoIncrementingID"), "2");
    EXPECT_EQ(world.device->values.at("Mixpanel.PeopleAutoIncrementingID"), "3");
    EXPECT_EQ(world.device->values.at("Mixpanel.HasIntegratedLibrary"), "True");
    reporter->Dispose();
}

TEST(BatchedAnalyticsReporter, TheTwentiethRecordClosesABatchAndAnImmediateEventSendsBothOpenOnes) {
    BarWorld world;
    auto reporter = world.Reporter();
    reporter->Identify("p", AnyMap{}, AnyMap{});
    ASSERT_TRUE(world.Counts(1, 0));
    const size_t before = world.sink.counts().track;

    // No frame is stepped from here to the queue check, so the counts show what the calls
    // themselves did. Events e0 to e18 leave the batch one short of full, and e19 moves all twenty
    // from the open batch to the queue.
    for (int i = 0; i < 19; ++i) reporter->ReportEvent("e" + std::to_string(i), nullptr, nullptr, false);
    EXPECT_EQ(reporter->openEventCount(), 19u);
    EXPECT_EQ(reporter->queuedBatchCount(), 0u);
    reporter->ReportEvent("e19", nullptr, nullptr, false);
    EXPECT_EQ(reporter->openEventCount(), 0u);
    EXPECT_EQ(reporter->queuedBatchCount(), 1u);
    ASSERT_TRUE(world.Counts(before + 20, 0));
    // Only a JSON array of exactly twenty counts. The integration body is an object and the
    // identify requests are smaller, so neither adds to the sum.
    size_t fullBatches = 0;
    for (const auto& body : world.Bodies("/track/")) {
        const Json batch = Json::parse(body);
        fullBatches += batch.is_array() && batch.size() == 20u;
    }
    EXPECT_EQ(fullBatches, 1u) << "the twenty records went as one request";

    // Both changes wait in the open profile batch until the immediate event below, which must push
    // out the profile batch as well as its own.
    reporter->SetUserProperty("a", int32_t{1});
    reporter->SetUserProperty("b", std::any());
    reporter->ReportEvent("now", nullptr, nullptr, true);
    // Counts cannot be negative, so a sum of zero means that all three are empty, and this holds
    // before any frame has run.
    EXPECT_EQ(reporter->openEventCount() + reporter->openPeopleCount() + reporter->queuedBatchCount(), 0u);
    ASSERT_TRUE(world.Counts(before + 21, 2));
    EXPECT_TRUE(world.Records("engage").back()["$set"]["b"].is_null()) << "an absent value is sent as null";
    reporter->Dispose();
}

TEST(BatchedAnalyticsReporter, TheAutomaticFlushWaitsTenSecondsOfScaledTime) {
    BarWorld world;
    // With a scale of zero the fifteen seconds stepped below add no scaled time, so the flush
    // never comes due. A timer on unscaled time would empty the batch and fail the check.
    world.runtime.SetTimeScale(0.0f);
    auto paused = world.Reporter();
    paused->Identify("p", AnyMap{}, AnyMap{});
    paused->ReportEvent("waiting", nullptr, nullptr, false);
    world.Seconds(15.0);
    EXPECT_EQ(paused->openEventCount(), 1u);
    paused->Dispose();

    world.runtime.SetTimeScale(1.0f);
    // A new reporter begins its own wait, so nothing from the paused one shortens the ten seconds
    // measured here.
    auto running = world.Reporter();
    running->Identify("p", AnyMap{}, AnyMap{});
    running->ReportEvent("waiting", nullptr, nullptr, false);
    // 594 frames end at 9.9 seconds and the next 12 reach 10.1. The tenth of a second on either
    // side of the limit keeps the result from resting on a single frame.
    world.Seconds(9.9);
    EXPECT_EQ(running->openEventCount(), 1u);
    world.Seconds(0.2);
    EXPECT_EQ(running->openEventCount(), 0u);
    running->Dispose();
}

TEST(BatchedAnalyticsReporter, ProfileChangesBeforeIdentificationFollowTheFirstIdentifyLastCallWinning) {
    BarWorld world;
    auto reporter = world.Reporter();
    // Nothing is identified yet, so these calls only build a cache in which the last call per name
    // wins: "gone" ends as unset, "back" as set, "kept" stays set, and "never" is unset without
    // having been set.
    reporter->SetUserProperty("gone", int32_t{1});
    reporter->SetUserProperty("kept", int32_t{2});
    reporter->UnsetUserProperty("gone");
    reporter->UnsetUserProperty("back");
    reporter->SetUserProperty("back", int32_t{3});
    reporter->UnsetUserProperty("never");
    // Events are not cached as the profile is: before identification even an immediate one is
    // dropped, which the last loop of this test checks.
    reporter->ReportEvent("lost", nullptr, nullptr, true);
    // An empty identity identifies nobody: the profile stays cached.
    reporter->Identify("", AnyMap{}, AnyMap{});
    EXPECT_FALSE(reporter->IsIdentified());

    reporter->Identify("p", AnyMap{}, AnyMap{});
    // Four profile records, one for each name, and not one for each of the six calls: replaced
    // changes are not sent.
    ASSERT_TRUE(world.Counts(2, 4));
    std::vector<std::string> changes;
    for (const auto& record : world.Records("engage")) {
        // The two kinds differ in shape: $set holds an object with one key, while $unset holds the
        // name itself as a string. The expected list shows the sets going first and the unsets
        // after them, each group in call order.
        if (record.contains("$set")) changes.push_back("set " + record["$set"].items().begin().key());
        else changes.push_back("unset " + record["$unset"].get<std::string>());
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"set kept", "set back", "unset gone", "unset never"}));
    for (const auto& record : world.Records("track")) EXPECT_NE(record["event"], "lost");
    reporter->Dispose();
}

TEST(BatchedAnalyticsReporter, RecordNumbersSurviveOnTheDeviceAndABadCounterStartsAgain) {
    BarWorld world;
    // "abc" cannot be read as a number, so event numbering starts again at 0, and the two events
    // then store "2". The readable "41" is used as it stands for the first profile record.
    world.device->values["Mixpanel.EventAutoIncrementingID"] = "abc";
    world.device->values["Mixpanel.PeopleAutoIncrementingID"] = "41";
    auto reporter = world.Reporter();
    reporter->Identify("p", AnyMap{{"k", std::string("v")}}, AnyMap{});
    ASSERT_TRUE(world.Counts(2, 1));
    EXPECT_EQ(world.Records("track")[0]["id"], "Event0");
    EXPECT_EQ(world.Records("engage")[0]["id"], "People41");
    EXPECT_EQ(world.device->values.at("Mixpanel.EventAutoIncrementingID"), "2");
    reporter->Dispose();
}

TEST(BatchedAnalyticsReporter, TheIntegrationFlagIsStoredOnlyAfterASuccessAndThenNothingIsSentAgain) {
    BarWorld world;
    platform::LoopbackServer refusing(std::chrono::seconds(120));
    // Answers 500 to whatever method and path it gets, so the integration request reaches a server
    // but never succeeds.
    refusing.Route("*", "/*", platform::LoopbackResponse::Of(500, "0"));
    auto failing = world.Reporter(refusing.address() + "/");
    // The request system tries five times, with cool-downs in between.
    ASSERT_TRUE(world.Until([&] { return refusing.ReceivedCount() >= static_cast<size_t>(HTTPRequestSystem::kMaxTries); }));
    // The wait above ends when the last try arrives, before its answer has been handled. The extra
    // second gives a wrongly stored flag time to show.
    world.Seconds(1.0);
    EXPECT_EQ(world.device->values.count("Mixpanel.HasIntegratedLibrary"), 0u);
    failing->Dispose();

    // The same device, still without the flag, now meets the working sink, so the integration is
    // tried again and this time stored.
    auto first = world.Reporter();
    ASSERT_TRUE(world.Until([&] { return world.device->values.count("Mixpanel.HasIntegratedLibrary") > 0; }));
    EXPECT_EQ(world.sink.counts().integration, 1u);
    first->Dispose();

    // The reporter itself stores "True". The other spelling checks that the flag is read without
    // regard to case.
    world.device->values["Mixpanel.HasIntegratedLibrary"] = "TRUE";
    auto second = world.Reporter();
    second->Identify("p", AnyMap{}, AnyMap{});
    // The arrival of the identify records shows that this reporter does send, so the unchanged
    // integration count, still 1 from the reporter before it, is not just silence.
    ASSERT_TRUE(world.Counts(2, 0));
    world.Seconds(1.0);
    EXPECT_EQ(world.sink.counts().integration, 1u);
    second->Dispose();
}

TEST(BatchedAnalyticsReporter, AfterDisposeNothingOfItRunsAndTheFinalSendsStillArrive) {
    BarWorld world;
    GameLoggerCapture log;
    auto reporter = world.Reporter();
    // A weak pointer sees when the reporter is freed without keeping it alive.
    std::weak_ptr<BatchedAnalyticsReporter> watched = reporter;
    reporter->Identify("p", AnyMap{}, AnyMap{});
    ASSERT_TRUE(world.Counts(2, 0));

    // The send starts inside this call, so it is already under way when Dispose runs on the next
    // line and must be allowed to finish.
    reporter->ReportEvent("session end", nullptr, nullptr, true);
    reporter->Dispose();
    // After disposal the reporter counts as not identified, so the call ends in a log line and
    // sends nothing.
    reporter->ReportEvent("after", nullptr, nullptr, true);
    EXPECT_TRUE(log.Contains("[BatchedAnalyticsReporter] Event after not reported. Not identified"));
    // Drops the test's own reference. From here only the reporter's tasks and sends can hold it,
    // which is what the last check measures.
    reporter.reset();

    ASSERT_TRUE(world.Counts(3, 0));
    EXPECT_EQ(world.Records("track").back()["event"], "session end");
    // The session's tasks and the sends end, so the last holder lets go.
    EXPECT_TRUE(world.Until([&] { return watched.expired(); }));
}

TEST(BatchedAnalyticsReporter, AFinalSendThatHangsIsCancelledAfterTheBoundedWait) {
    BarWorld world;
    platform::LoopbackServer stalled(std::chrono::seconds(120));
    platform::LoopbackResponse hang = platform::LoopbackResponse::Of(200, "1");
    // The answer takes far longer than the test steps, so the reporter can be freed in time only
    // if the send is cancelled.
    hang.stall = std::chrono::seconds(60);
    stalled.Route("POST", "/track/", hang);
    // The integration request uses the same path. With the flag already set, the first request to
    // arrive must be an event send, and that is the one that hangs.
    world.device->values["Mixpanel.HasIntegratedLibrary"] = "True";
    auto reporter = world.Reporter(stalled.address() + "/");
    std::weak_ptr<BatchedAnalyticsReporter> watched = reporter;
    reporter->Identify("p", AnyMap{}, AnyMap{});
    ASSERT_TRUE(world.Until([&] { return stalled.ReceivedCount() > 0; }));
    reporter->Dispose();
    reporter.reset();

    // At 1.5 seconds after disposal the hanging send must still hold the reporter. Frames up to
    // 2.5 seconds and then the final wait let the bound pass and the reporter go.
    world.Seconds(1.5);
    EXPECT_FALSE(watched.expired()) << "the sends get their wait";
    world.Seconds(1.0);
    EXPECT_TRUE(world.Until([&] { return watched.expired(); }));
}

TEST(BatchedAnalyticsReporter, RecordsUnsentAtDisposalAreKeptAndSentFirstByTheNextReporter) {
    BarWorld world;
    world.device->values["Mixpanel.HasIntegratedLibrary"] = "True";
    auto first = world.Keeping(false);
    first->Identify("p", AnyMap{}, AnyMap{});
    ASSERT_TRUE(world.Counts(2, 0));
    // Answered, not only arrived: a send still unanswered at disposal would be kept too.
    ASSERT_TRUE(world.Until([&] { return first->sendsInFlight() == 0; }));
    // Well before the ten-second flush: a start that ends now had these in its open batches only.
    first->ReportEvent("level start", nullptr, nullptr, false);
    first->SetUserProperty("coins", std::any(int32_t{5}));
    // An immediate event followed at once by Dispose. With a keeping file the record goes into the
    // file and is not sent after the close, unlike in the test without one, where the final send
    // still arrives.
    first->ReportEvent("session end", nullptr, nullptr, true);
    first->Dispose();
    first.reset();
    ASSERT_TRUE(world.KeptExists());
    world.Seconds(3);
    EXPECT_EQ(world.sink.counts().track, 2u) << "nothing of the ended reporter is sent after it";

    auto next = world.Keeping(false);
    EXPECT_TRUE(world.KeptExists()) << "the file stays until the close replaces it";
    // This reporter is never identified: the kept records go out on their own, each with the
    // player it was made for. Two events join the two already there, and one profile change
    // arrives.
    ASSERT_TRUE(world.Counts(4, 1));
    // A send still unanswered would be kept again at disposal, and the file would then exist at
    // the last check.
    ASSERT_TRUE(world.Until([&] { return next->sendsInFlight() == 0; }));
    EXPECT_EQ(world.EventNames(), (std::vector<std::string>{"$identify", "identify_as_event", "level start", "session end"}));
    const auto records = world.Records("track");
    // The first reporter's identify used numbers 0 and 1, so "level start" was made as number 2
    // and is not numbered anew when it is loaded.
    EXPECT_EQ(records[2]["id"], "Event2") << "a kept record keeps its own number";
    EXPECT_EQ(records[2]["properties"]["distinct_id"], "p");
    EXPECT_EQ(world.Records("engage").at(0)["$set"]["coins"], 5);
    next->Dispose();
    EXPECT_FALSE(world.KeptExists()) << "nothing left to keep";
}

// The sink has taken the batch but its answer is still on the way when the reporter closes: the
// batch is kept and sent again by the next start, and the sink takes each record once.
TEST(BatchedAnalyticsReporter, AClosingDuringASendDeliversEachRecordOnce) {
    BarWorld world;
    world.device->values["Mixpanel.HasIntegratedLibrary"] = "True";
    // The sink records a batch at once but delays its answer, so the reporter still counts as
    // sending records that have in fact arrived.
    world.sink.HoldAnswers(std::chrono::milliseconds(3000));
    auto first = world.Keeping(false);
    first->Identify("p", AnyMap{}, AnyMap{});
    ASSERT_TRUE(world.Counts(2, 0));
    ASSERT_GT(first->sendsInFlight(), 0) << "the answers are held back";
    first->Dispose();
    first.reset();
    ASSERT_TRUE(world.KeptExists());

    // Answers must come promptly again before the next reporter starts, or its own sends would be
    // held as well.
    world.sink.HoldAnswers(std::chrono::milliseconds(0));
    auto next = world.Keeping(false);
    next->Identify("p", AnyMap{}, AnyMap{});
    next->ReportEvent("level start", nullptr, nullptr, true);
    // Five track records are two from the first identify, two from the second and "level start".
    // The first pair, sent again from the file, counts as repeated and does not add to track.
    ASSERT_TRUE(world.Until([&] { return world.sink.counts().repeated >= 2 && world.sink.counts().track >= 5; }));
    ASSERT_TRUE(world.Until([&] { return next->sendsInFlight() == 0; }));
    EXPECT_EQ(world.EventNames(),
              (std::vector<std::string>{"$identify", "identify_as_event", "$identify", "identify_as_event", "level start"}));
    EXPECT_EQ(world.sink.counts().repeated, 2u);
    next->Dispose();
}

// The kept file is replaced only by a write that succeeds: a start that cannot write it at its
// close (a full disk) leaves the records it read for the next start, which sends them.
TEST(BatchedAnalyticsReporter, AKeptFileOutlivesAStartWhoseCloseCannotWriteIt) {
    BarWorld world;
    world.device->values["Mixpanel.HasIntegratedLibrary"] = "True";
    // Offline, so nothing can leave by the network and the records must end up in the file.
    auto first = world.Keeping(true);
    first->Identify("p", AnyMap{}, AnyMap{});
    first->ReportEvent("level start", nullptr, nullptr, true);
    first->Dispose();
    first.reset();
    platform::FileWriter::Shared().Flush();
    ASSERT_TRUE(platform::File::Exists(world.kept));
    // The bytes are kept to prove below that the failed save left the file exactly as it was, not
    // merely present.
    const auto kept = platform::File::ReadAllBytes(world.kept);

    auto second = world.Keeping(true);
    EXPECT_TRUE(platform::File::Exists(world.kept)) << "reading the file does not remove it";
    // Something new to keep: the writer does not write again bytes the file already holds.
    second->Identify("p", AnyMap{}, AnyMap{});
    second->ReportEvent("level end", nullptr, nullptr, true);
    {
        // The close's write runs on the writer's thread, which tells its failure in the engine log.
        platform::LogCapture engine;
        // The limit makes the save fail. Dispose and the writer's Flush must both happen within
        // this block, because the write itself runs on another thread and could otherwise start
        // after the limit is lifted.
        FileSizeLimit full(16);
        second->Dispose();
        second.reset();
        platform::FileWriter::Shared().Flush();
        EXPECT_TRUE(engine.Contains("Could not save " + world.kept.string()));
    }
    ASSERT_TRUE(platform::File::Exists(world.kept));
    EXPECT_EQ(platform::File::ReadAllBytes(world.kept), kept);

    auto online = world.Keeping(false);
    ASSERT_TRUE(world.Counts(3, 0));
    ASSERT_TRUE(world.Until([&] { return online->sendsInFlight() == 0 && online->queuedBatchCount() == 0; }));
    // Only the first start's three records arrive. Those of the second, "level end" among them,
    // were in the save that failed.
    EXPECT_EQ(world.EventNames(), (std::vector<std::string>{"$identify", "identify_as_event", "level start"}));
    online->Dispose();
}

TEST(BatchedAnalyticsReporter, OfflineNothingIsSentAndEveryRecordWaitsForAStartWithAConnection) {
    BarWorld world;
    auto offline = world.Keeping(true);
    offline->Identify("p", AnyMap{}, AnyMap{});
    // Forty-five events fill two batches of twenty and leave five open, so both queued and open
    // records have to survive the close.
    for (int i = 0; i < 45; ++i) offline->ReportEvent("tick", nullptr, nullptr, false);
    offline->ReportEvent("session end", nullptr, nullptr, true);
    // Twelve seconds pass the ten-second flush, so an automatic flush is tested offline too. The
    // integration flag is not set in this world, so that request would also be due.
    world.Seconds(12);
    offline->Reset();
    world.Seconds(1);
    EXPECT_EQ(world.sink.server().ReceivedCount(), 0u) << "not even the integration request";
    EXPECT_GT(offline->queuedRecordCount(), 45u) << "a new session keeps the queue";
    offline->Dispose();
    offline.reset();

    auto online = world.Keeping(false);
    // 48 is the two identify records, 45 ticks and "session end". The second stepped afterwards
    // lets a surplus record arrive before the exact size is checked.
    ASSERT_TRUE(world.Counts(48, 0));
    world.Seconds(1);
    const auto names = world.EventNames();
    EXPECT_EQ(names.size(), 48u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "tick"), 45);
    EXPECT_EQ(names.back(), "session end");
    EXPECT_TRUE(world.Until([&] { return world.sink.counts().integration == 1; }));
    online->Dispose();
}

TEST(BatchedAnalyticsReporter, OfflineOnlyTheNewestRecordsAreKept) {
    BarWorld world;
    GameLoggerCapture log;
    auto offline = world.Keeping(true);
    offline->Identify("p", AnyMap{}, AnyMap{});
    // One hundred events over the limit, all made without stepping a frame, so the limit has to be
    // applied while the calls are being made.
    const size_t made = BatchedAnalyticsReporter::MAX_KEPT_RECORDS + 100;
    for (size_t i = 0; i < made; ++i) offline->ReportEvent("n" + std::to_string(i), nullptr, nullptr, false);
    EXPECT_LE(offline->queuedRecordCount(), BatchedAnalyticsReporter::MAX_KEPT_RECORDS);
    EXPECT_TRUE(log.Contains("of the oldest unsent records dropped"));
    offline->Dispose();
    offline.reset();

    auto online = world.Keeping(false);
    // Up to twenty records below the limit are accepted here, and the later check sets the limit
    // itself as the ceiling, so the test does not depend on the exact number dropped.
    ASSERT_TRUE(world.Counts(BatchedAnalyticsReporter::MAX_KEPT_RECORDS - 20, 0));
    // Every kept batch answered: a loaded machine may take longer than a fixed span.
    ASSERT_TRUE(world.Until([&] { return online->queuedBatchCount() == 0 && online->sendsInFlight() == 0; }));
    const auto names = world.EventNames();
    ASSERT_FALSE(names.empty());
    EXPECT_LE(names.size(), BatchedAnalyticsReporter::MAX_KEPT_RECORDS);
    EXPECT_EQ(names.back(), "n" + std::to_string(made - 1)) << "the newest survive";
    online->Dispose();
}

TEST(BatchedAnalyticsReporter, AnUnreadableKeepingFileIsDroppedWithAWarningAndTheReporterRuns) {
    // Each text fails for a reason of its own. The last is a valid empty list padded with spaces
    // to two bytes over the limit, so only its size can get it refused.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "\x01\x02 garbage"},
        {"a stray colon", "[:]"},
        {"an object, not a list", R"({"endpoint": "track"})"},
        {"an unknown endpoint", R"([{"endpoint": "elsewhere", "records": [{"event": "x"}]}])"},
        {"records that are not objects", R"([{"endpoint": "track", "records": [1, 2]}])"},
        {"too deep", std::string(500, '[')},
        {"too large", "[" + std::string(BatchedAnalyticsReporter::MAX_KEPT_FILE_BYTES, ' ') + "]"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        BarWorld world;
        // The capture has to exist before the reporter does, since the file is read and the
        // warning written during creation.
        GameLoggerCapture log;
        world.folder.Write("unsent.json", text);
        world.device->values["Mixpanel.HasIntegratedLibrary"] = "True";
        auto reporter = world.Keeping(false);
        EXPECT_TRUE(log.Contains("[BatchedAnalyticsReporter] Kept records unreadable, dropped: "));
        EXPECT_EQ(reporter->queuedRecordCount(), 0u);
        EXPECT_FALSE(world.KeptExists());
        // A dropped file must not harm the reporter: it still identifies and sends its two
        // records. The checks in this loop are not fatal, so one failing case does not hide the
        // others.
        reporter->Identify("p", AnyMap{}, AnyMap{});
        EXPECT_TRUE(world.Counts(2, 0));
        reporter->Dispose();
    }
}

// A close hands the unsent records to the writer's thread, as the profile's saves go: it does not
// wait for the device, and the file is whole once written.
TEST(BatchedAnalyticsReporter, AClosingDoesNotWaitForTheDevice) {
    BarWorld world;
    auto offline = world.Keeping(true);
    offline->Identify("p", AnyMap{}, AnyMap{});
    offline->ReportEvent("session end", nullptr, nullptr, true);
    {
        // Holds back the shared writer, so a file found before Release could only have been
        // written by Dispose itself. Without the gate a quick writer could finish first and fail
        // the check.
        WriterGate gate(platform::FileWriter::Shared(), world.folder);
        offline->Dispose();
        EXPECT_FALSE(platform::File::EntryExists(world.kept)) << "the close wrote the file itself";
        gate.Release();
    }
    offline.reset();
    EXPECT_TRUE(world.KeptExists());
    // Offline again, so the loaded records stay in the queue, where they can be counted.
    auto next = world.Keeping(true);
    EXPECT_GT(next->queuedRecordCount(), 0u);
    next->Dispose();
}

}  // namespace quorvex::tests::BatchedAnalyticsReporterTest
