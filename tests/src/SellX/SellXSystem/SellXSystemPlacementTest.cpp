/*
 * Checks how often a popup may show at a placement and which part of that count outlives a
 * restart. Most tests drive a whole engine through World: a configuration document is applied, the
 * event moves to WillStart, a transition starts it, and a matching placement hands a reaction to
 * the test's handler. Counts and start time are then read back from the saved text and the event's
 * state bag. The table test leaves the engine out and builds SellXPopupPlacement directly over a
 * StateBag, so limits and cooldown can be tried alone.
 */
#include <gtest/gtest.h>

#include "SellX/SellXSystem/PopupPlacementEventModule.h"
#include "src/SellX/SellXSystem/SellXWorld.h"

namespace quorvex::tests::SellXSystemPlacementTest {

namespace {

using namespace sellxworld;

// The placement allows one show per session and two in a lifetime, with no cooldown. The template
// id is set by hand because the Event builder would derive tpl_Offer1, with a capital letter.
std::shared_ptr<SellX_Campaign> SpringWithOffer() {
    SellX_Event offer = Event("Offer1", "PopupEvent", 1, {Placement(1, 2, 0)});
    offer.TemplateAssetId = "tpl_offer1";
    return Campaign("Spring", {offer});
}

// Keeps the reactions it is handed and answers with a finished task, so the engine goes on at
// once. The handler captures this, so the recorder has to outlive any call that was given its
// handler.
struct RecordedReactions {
    std::vector<std::shared_ptr<ISellXEventReaction>> reactions;
    SellXReactionHandler Handler() {
        return [this](std::shared_ptr<ISellXEventReaction> reaction, platform::CancellationToken) {
            reactions.push_back(std::move(reaction));
            return platform::Task<>::Completed();
        };
    }
};

TEST(SellXSystemPlacement, AnOfferShowsOncePerSessionTwiceInItsLifeAndKeepsItsStartAcrossRestarts) {
    World world;
    world.Apply(Document({SpringWithOffer()}), true);
    // Applying the document is enough to bring a new event to WillStart, saved as 3, without a
    // separate lifecycle pass. The start time stays null until the transition runs.
    EXPECT_EQ(world.storage->stored,
              R"([{"name":"Spring","lifecycle":1,"state":{},"events":{"Offer1":{"ownerName":"Spring","name":"Offer1","lifecycle":3,"type":0,)"
              R"("startTime":null,"endTime":null,"state":{}}}}])");

    RecordedReactions first;
    // One call does two steps here: it starts the event, then offers its popup for the placement.
    // That is why the saved text below has lifecycle 4, a start time equal to the clock's 09:30,
    // and a lifetime count of 1.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, first.Handler(), nullptr, {}));
    ASSERT_EQ(first.reactions.size(), 1u);
    auto popup = std::dynamic_pointer_cast<ShowPopupReaction>(first.reactions[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Placement, "AutoMainScreen");
    EXPECT_EQ(popup->GetPlacement(), PopupPlacement::AutoMainScreen);
    EXPECT_EQ(popup->TemplateId, "tpl_offer1");
    EXPECT_EQ(popup->Owner->Name(), "Offer1");
    EXPECT_EQ(world.storage->stored,
              R"([{"name":"Spring","lifecycle":1,"state":{},"events":{"Offer1":{"ownerName":"Spring","name":"Offer1","lifecycle":4,"type":0,)"
              R"("startTime":"2025-03-01T09:30:00Z","endTime":null,"state":{"AutoMainScreen_LifetimeTrigger":"1"}}}}])");
    // The session limit of 1 is used up, so asking again in the same session must add no reaction,
    // although the lifetime count is still 1 of 2.
    world.Run(world.engine->ProcessPlacement(PopupPlacement::AutoMainScreen, nullptr, first.Handler(), {}));
    EXPECT_EQ(first.reactions.size(), 1u);

    // Moving the clock to the next day makes a start time that was wrongly stamped again visible:
    // it would read 2 March instead of 1 March 09:30.
    world.clock->now = Utc(2025, 3, 2, 8, 0);
    world.Restart();
    world.Apply(Document({SpringWithOffer()}), true);
    EXPECT_TRUE(world.Logged("[SellXSystem] : RESTORED campaign with name : Spring"));
    auto offer = world.EventNamed("Spring", "Offer1");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(world.lifetime->published.back().lifetimeEventType, SellXEventLifetimeMessage::LifetimeEventType::Loaded);
    EXPECT_EQ(offer->LifecycleSate(), SellXEventState::LifecycleState::PendingAssetsInitialization);
    // A restored event waits in PendingAssetsInitialization after Apply, unlike the new one above,
    // and needs this pass to reach WillStart. Without it the transition below would have nothing
    // to start.
    world.engine->ProcessLifecycle(false);
    EXPECT_EQ(offer->LifecycleSate(), SellXEventState::LifecycleState::WillStart);
    RecordedReactions second;
    world.Run(world.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, second.Handler(), nullptr, {}));
    EXPECT_EQ(second.reactions.size(), 1u);
    EXPECT_EQ(*offer->EventState()->startTime, Utc(2025, 3, 1, 9, 30));
    // The new session began with a fresh session count, while the lifetime count was read from
    // storage and went from 1 to 2.
    EXPECT_EQ(offer->GetEventStateBag().GetString("AutoMainScreen_LifetimeTrigger", ""), "2");

    // In the third session the session limit would allow a show, but the stored lifetime count of
    // 2 has reached its limit, so no reaction comes.
    world.Restart();
    world.Apply(Document({SpringWithOffer()}), true);
    world.engine->ProcessLifecycle(false);
    RecordedReactions third;
    world.Run(world.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, third.Handler(), nullptr, {}));
    EXPECT_TRUE(third.reactions.empty());
}

// A limit or cooldown of 0 means none. The session count lives in the SellXPopupPlacement object
// and the lifetime count in the bag, so building a new object over the same bag stands for a
// restart.
TEST(SellXPopupPlacement, LimitsAsATable) {
    struct Case {
        const char* name;
        int32_t session, lifetime;
        float cooldown;
        // Triggers asked in each session (a new record), and how many of them may show.
        std::vector<int> asked, shown;
        const char* storedLifetime;
    };
    // With a lifetime limit of 3 and two requests per session, the first session shows 2, the
    // second shows 1 and reaches 3, and the third shows 0. With a session limit alone, three
    // requests show 1 in both sessions and no lifetime count is stored, hence the empty text.
    const Case cases[] = {
        {"session 1", 1, 0, 0, {3, 3}, {1, 1}, ""},
        {"lifetime 3", 0, 3, 0, {2, 2, 2}, {2, 1, 0}, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrderedMap<std::string, std::string> source;
        StateBag bag(source);
        auto clock = std::make_shared<Clock>();
        for (size_t session = 0; session < c.asked.size(); ++session) {
            // Built inside the loop on purpose: an object kept across sessions would carry its
            // session count along, and the second session of the first case would show 0 instead
            // of 1.
            SellXPopupPlacement placement(bag, PopupPlacement::AutoMainScreen, clock, c.cooldown, c.session, c.lifetime);
            int shown = 0;
            for (int i = 0; i < c.asked[session]; ++i) {
                if (!placement.CanTrigger()) continue;
                // CanTrigger is a question that counts nothing; SetTriggered records the show. A
                // caller that leaves this out would never reach a limit.
                placement.SetTriggered();
                ++shown;
            }
            EXPECT_EQ(shown, c.shown[session]) << "session " << session;
        }
        EXPECT_EQ(bag.GetString("AutoMainScreen_LifetimeTrigger", ""), c.storedLifetime);
        // With no cooldown, no next available time may be written to the bag.
        EXPECT_FALSE(bag.HasKey("AutoMainScreen_NextAvailableTime"));
    }

    OrderedMap<std::string, std::string> source;
    StateBag bag(source);
    auto clock = std::make_shared<Clock>();
    // The cooldown is given in minutes: triggered at 09:30 with 30, the next show is free at
    // 10:00, which is stored as Unix milliseconds.
    SellXPopupPlacement cooled(bag, PopupPlacement::AutoMainScreen, clock, 30, 0, 0);
    cooled.SetTriggered();
    EXPECT_EQ(bag.GetString("AutoMainScreen_NextAvailableTime", ""), std::to_string(Utc(2025, 3, 1, 10, 0).ToUnixMilliseconds()));
    clock->now = Utc(2025, 3, 1, 9, 59);
    EXPECT_FALSE(cooled.CanTrigger());
    // A second object that was never triggered is blocked as well, because the cooldown is read
    // from the bag and so holds after a restart.
    SellXPopupPlacement afterRestart(bag, PopupPlacement::AutoMainScreen, clock, 30, 0, 0);
    EXPECT_FALSE(afterRestart.CanTrigger());
    // The limit is inclusive: 09:59 is still blocked, and exactly 10:00 is free.
    clock->now = Utc(2025, 3, 1, 10, 0);
    EXPECT_TRUE(cooled.CanTrigger());
    EXPECT_TRUE(afterRestart.CanTrigger());
    // Text that is not a number in place of the stored time must leave the placement free rather
    // than block it or throw.
    source["AutoMainScreen_NextAvailableTime"] = "soon";
    EXPECT_TRUE(SellXPopupPlacement(bag, PopupPlacement::AutoMainScreen, clock, 30, 0, 0).CanTrigger());
}

TEST(SellXSystemPlacement, OnlyStartedEventsWantTheirListedPlacementsAndACancelledReactionStillCounts) {
    World world;
    // A lifetime limit of 5 is far above what the test shows, but a limit other than 0 is needed
    // for the count to be written to the bag at all.
    world.Apply(Document({Campaign("Spring", {Event("Offer1", "PopupEvent", 1, {Placement(0, 5, 0)})})}), true);
    auto offer = world.EventNamed("Spring", "Offer1");
    auto* module = offer->GetModule<PopupPlacementEventModule>();
    ASSERT_NE(module, nullptr);
    using L = SellXEventState::LifecycleState;
    struct Case {
        L lifecycle;
        PopupPlacement placement;
        bool wanted;
    };
    // Started together with a listed placement is the one wanted pair. None is refused even for a
    // started event, because the event does not list it.
    const Case cases[] = {{L::WillStart, PopupPlacement::AutoMainScreen, false}, {L::Started, PopupPlacement::AutoMainScreen, true},
                          {L::Started, PopupPlacement::None, false},          {L::WillEnd, PopupPlacement::AutoMainScreen, false},
                          {L::Ended, PopupPlacement::AutoMainScreen, false}};
    for (const auto& c : cases) {
        // Setting the lifecycle directly lets one event visit four states without moving the clock
        // or running transitions.
        offer->EventState()->SetLifecycle(c.lifecycle);
        EXPECT_EQ(module->IsInterestedInPlacement(c.placement, true), c.wanted) << static_cast<int>(c.lifecycle);
    }
    // The loop leaves the event in Ended, where it wants no placement, so it is put back to
    // Started before the engine is asked.
    offer->EventState()->SetLifecycle(L::Started);
    int shown = 0;
    // The returned task has already failed with a cancellation, as when the popup is broken off
    // while it is being shown.
    auto cancelling = [&shown](std::shared_ptr<ISellXEventReaction>, platform::CancellationToken) -> platform::Task<> {
        ++shown;
        return platform::Task<>::FromException(std::make_exception_ptr(platform::OperationCanceledException()));
    };
    world.Run(world.engine->ProcessPlacement(PopupPlacement::AutoMainScreen, nullptr, cancelling, {}));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(offer->GetEventStateBag().GetString("AutoMainScreen_LifetimeTrigger", ""), "1");
    // The count has to reach the saved text too, or a cancelled popup could be shown again beyond
    // its limit after a restart.
    EXPECT_NE(world.storage->stored.find("\"AutoMainScreen_LifetimeTrigger\":\"1\""), std::string::npos);
}

}  // namespace

}  // namespace quorvex::tests::SellXSystemPlacementTest
