/*
 * Takes events and campaigns through their lifecycle under a clock and storage that the tests
 * control. A test applies a document, moves the clock or writes a state, and then calls
 * ProcessLifecycle, which notices what is due, and ProcessTransitions, which carries out waiting
 * starts and ends. Tests of restored data fill the storage, restart the world and only then apply
 * the document. The results are read from the live event, the published messages, the analytics
 * and the stored text.
 */
#include <gtest/gtest.h>

#include "src/SellX/SellXSystem/SellXWorld.h"

namespace quorvex::tests::SellXEventLifecycleTest {

namespace {

using namespace sellxworld;
using L = SellXEventState::LifecycleState;
using Lifetime = SellXEventLifetimeMessage::LifetimeEventType;

int Count(const std::vector<SellXEventLifetimeMessage>& messages, Lifetime type) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [type](const auto& m) { return m.lifetimeEventType == type; }));
}

TEST(SellXEventLifecycle, EndTimesAsATable) {
    struct Case {
        float duration;
        platform::DateTime start, campaignEnd, expected;
    };
    // The durations are minutes. A start at 10:00 plus 30 would give 10:30, which is cut to the
    // campaign end at 10:20, while 10 gives 10:10. The tiny 0.005 counts as no duration, so the
    // campaign end applies and not a moment after 10:00.
    const Case cases[] = {
        {0.005f, Utc(2025, 3, 1, 10, 0), Utc(2025, 3, 1, 10, 20), Utc(2025, 3, 1, 10, 20)},
        {30, Utc(2025, 3, 1, 10, 0), Utc(2025, 3, 1, 10, 20), Utc(2025, 3, 1, 10, 20)},
        {10, Utc(2025, 3, 1, 10, 0), Utc(2025, 3, 1, 10, 20), Utc(2025, 3, 1, 10, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        World world;
        SellX_Event event = Event("E");
        event.Duration = c.duration;
        world.Apply(Document({Campaign("C", {event}, Utc(2025, 3, 1), c.campaignEnd)}), true);
        auto running = world.EventNamed("C", "E");
        // The start is written by hand, so the expected end follows from the table and not from
        // when the world started the event.
        running->EventState()->startTime = c.start;
        EXPECT_EQ(running->GetEndTime(), c.expected);
    }
}

TEST(SellXEventLifecycle, RestoredWillEndEndsAtOnceAndReportsWhy) {
    World world;
    // The stored event carries lifecycle 5, which the engine reads as WillEnd, as the reported
    // reason below shows. It was saved after its end was decided but before that end was carried
    // out.
    world.storage->stored = R"([{"name":"C","lifecycle":1,"state":{},"events":{"E":{"ownerName":"C","name":"E","lifecycle":5,"type":0,)"
                            R"("startTime":"2025-03-01T08:00:00Z","endTime":null,"state":{}}}}])";
    // The restart makes the engine read the stored text, so it has to come after the text is set
    // and before the document is applied.
    world.Restart();
    world.Apply(Document({Campaign("C", {Event("E")})}), true);
    auto event = world.EventNamed("C", "E");
    EXPECT_EQ(event->LifecycleSate(), L::Ended);
    // The lifetime channel carries two Ended messages for this event, while analytics receives
    // just one.
    EXPECT_EQ(Count(world.lifetime->published, Lifetime::Ended), 2);
    const auto ended = world.analytics->Named("sellx event ended");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(ended[0].properties.at("event reason")), "loaded with WillEnd state");
    EXPECT_EQ(std::any_cast<std::string>(ended[0].properties.at("event placements")), "()");
}

TEST(SellXEventLifecycle, AnEndTriggerAlreadyTrueAtTheStartTransitionEndsWithoutReaction) {
    World world;
    SellX_Event event = Event("E", "PopupEvent", 1, {Placement(0, 0, 0)});
    event.EndTriggers = {Trigger("ResourceTrigger", {{"Resource", "gift"}})};
    world.Apply(Document({Campaign("C", {event})}), true);
    auto running = world.EventNamed("C", "E");
    ASSERT_EQ(running->LifecycleSate(), L::WillStart);
    // Published after the event was marked to start but before the transition that would start it.
    // The end condition is thus already true when the start is carried out.
    world.consumed->Publish(ResourceTriggerConsumedMessage{"gift"});
    int reactions = 0;
    auto handler = [&reactions](std::shared_ptr<ISellXEventReaction>, platform::CancellationToken) {
        ++reactions;
        return platform::Task<>::Completed();
    };
    // The handler only counts. The event goes from WillStart straight to WillEnd, so neither a
    // reaction nor a Started message may appear.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, handler, nullptr, {}));
    EXPECT_EQ(running->LifecycleSate(), L::WillEnd);
    EXPECT_EQ(reactions, 0);
    EXPECT_EQ(Count(world.lifetime->published, Lifetime::Started), 0);
}

TEST(SellXEventLifecycle, ForceEndAndFirstPassStartAsATable) {
    World world;
    world.Apply(Document({Campaign("C", {Event("E")})}), true);
    auto event = world.EventNamed("C", "E");
    EXPECT_EQ(event->LifecycleSate(), L::WillStart) << "no start trigger: started on the first pass";
    struct Case {
        L from;
        bool accepted;
        L to;
    };
    // A started event is only marked WillEnd and leaves the rest to a later transition. One still
    // waiting for its trigger has nothing to wind up and goes straight to Ended. Ended and WillEnd
    // refuse the call and stay as they are.
    const Case cases[] = {{L::Started, true, L::WillEnd}, {L::Ended, false, L::Ended}, {L::WillEnd, false, L::WillEnd},
                          {L::PendingTrigger, true, L::Ended}};
    for (const auto& c : cases) {
        // Each row writes its own starting state, so one event can serve all rows in any order.
        event->EventState()->lifecycle = c.from;
        EXPECT_EQ(event->ForceEndEvent("campaign end", false), c.accepted) << static_cast<int>(c.from);
        EXPECT_EQ(event->LifecycleSate(), c.to);
    }
}

TEST(SellXEventLifecycle, ACampaignEndsEvenWhenAnEventEndedOnItsOwn) {
    World world;
    SellX_Event timed = Event("Timed");
    timed.Duration = 10;
    world.Apply(Document({Campaign("C", {timed, Event("Other")}, Utc(2025, 3, 1), Utc(2025, 3, 1, 12, 0))}), true);
    // Carries out the waiting starts; the duration of Timed is counted from its start.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    // Past the ten minutes of Timed but well before the campaign end at 12:00, so only the event
    // is due.
    world.clock->now = Utc(2025, 3, 1, 9, 41);
    world.engine->ProcessLifecycle(false);
    auto ended = world.EventNamed("C", "Timed");
    EXPECT_EQ(ended->LifecycleSate(), L::WillEnd);
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    EXPECT_EQ(ended->LifecycleSate(), L::Ended);

    world.clock->now = Utc(2025, 3, 1, 12, 0);
    world.engine->ProcessLifecycle(false);
    auto campaign = world.CampaignNamed("C");
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->CampaignState()->lifecycle, SellXCampaignState::LifecycleState::WillEnd);
    // The transition settles what is still ending, and the lifecycle pass after it removes the
    // campaign. Its record stays in storage with lifecycle 3, as the last check shows.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    world.engine->ProcessLifecycle(false);
    EXPECT_EQ(world.CampaignNamed("C"), nullptr);
    EXPECT_NE(world.storage->stored.find(R"({"name":"C","lifecycle":3)"), std::string::npos);
}

TEST(SellXEventLifecycle, StoredEventsNoLongerConfiguredAreSettledOnRestore) {
    World world;
    // The stored event "Gone" was left in the middle of its life, and the document applied below
    // lists only "E".
    world.storage->stored = R"([{"name":"C","lifecycle":1,"state":{},"events":{"Gone":{"ownerName":"C","name":"Gone","lifecycle":4,"type":0,)"
                            R"("startTime":null,"endTime":null,"state":{}}}}])";
    world.Restart();
    world.Apply(Document({Campaign("C", {Event("E")}, Utc(2025, 3, 1), Utc(2025, 3, 1, 12, 0))}), true);
    // The record is kept and moved from lifecycle 4 to 6, while GetEvent no longer offers the
    // event.
    EXPECT_NE(world.storage->stored.find(R"("Gone":{"ownerName":"C","name":"Gone","lifecycle":6)"), std::string::npos);
    EXPECT_EQ(world.CampaignNamed("C")->GetEvent("Gone"), nullptr);
    // At the campaign end two lifecycle passes are enough here, with no transition between them.
    world.clock->now = Utc(2025, 3, 1, 12, 0);
    world.engine->ProcessLifecycle(false);
    world.engine->ProcessLifecycle(false);
    EXPECT_EQ(world.CampaignNamed("C"), nullptr) << "no unlisted record holds the campaign back";
}

}  // namespace

}  // namespace quorvex::tests::SellXEventLifecycleTest
