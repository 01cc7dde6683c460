/*
 * Checks when events move between lifecycle states and which reactions they hand out.
 * ProcessTransitions takes a placement, a reaction handler and an optional event type filter; the
 * tests vary these and then look at the lifecycle, at the order of the offered popups and at the
 * badge handlers. A badge handler exists for a started event and builds its reaction when called,
 * which is the second way to a reaction besides a placement. The calendar test adds how template
 * rows become rewards and how the current day is bounded.
 */
#include <gtest/gtest.h>

#include "SellX/SellXSystem/SellXCalendarEvent.h"
#include "src/SellX/SellXSystem/SellXWorld.h"

namespace quorvex::tests::SellXSystemTransitionsTest {

namespace {

using namespace sellxworld;
using L = SellXEventState::LifecycleState;

// Both events list the same placement without limits. The cancelled first popup stops further
// offers, but it must not stop the events themselves from starting.
TEST(SellXSystemTransitions, PopupsAreOfferedByOrderAndACancelledHandlerStopsTheRest) {
    World world;
    // The event with order 2 is listed first, so offering First before Second can come from the
    // order value and not from the position in the list.
    world.Apply(Document({Campaign("C", {Event("Second", "PopupEvent", 2, {Placement(0, 0, 0)}), Event("First", "PopupEvent", 1, {Placement(0, 0, 0)})})}),
                true);
    std::vector<std::string> offered;
    auto cancelling = [&offered](std::shared_ptr<ISellXEventReaction> reaction, platform::CancellationToken) -> platform::Task<> {
        offered.push_back(std::dynamic_pointer_cast<ShowPopupReaction>(reaction)->Owner->Name());
        return platform::Task<>::FromException(std::make_exception_ptr(platform::OperationCanceledException()));
    };
    world.Run(world.engine->ProcessTransitions(PopupPlacement::AutoMainScreen, cancelling, nullptr, {}));
    EXPECT_EQ(offered, std::vector<std::string>{"First"});
    EXPECT_EQ(world.EventNamed("C", "Second")->LifecycleSate(), L::Started);
    EXPECT_TRUE(world.EventNamed("C", "Second")->GetEventStateBag().GetString("AutoMainScreen_LifetimeTrigger", "").empty());
}

TEST(SellXSystemTransitions, FiltersAndBadgeHandlersAsATable) {
    World world;
    world.Apply(Document({Campaign("C", {Event("Offer")})}), true);
    // A filter that is given but empty matches no type, whereas nullptr means no filter. The event
    // therefore stays in WillStart and is still reported as pending.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, &SellXUtility::EVENT_TYPE_SILENT_TRANSITIONS, {}));
    auto offer = world.EventNamed("C", "Offer");
    EXPECT_EQ(offer->LifecycleSate(), L::WillStart) << "an empty type filter runs no transition";
    EXPECT_TRUE(world.engine->HasPendingTransitions());
    EXPECT_FALSE(world.engine->GetBadgeHandler(SellXEventScopeId("C", "Offer")));
    // A calendar filter leaves a PopupEvent alone, so the event is still waiting when the
    // unfiltered call below starts it.
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, &SellXUtility::EVENT_TYPE_FILTER_CALENDAR, {}));
    EXPECT_EQ(offer->LifecycleSate(), L::WillStart);
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    EXPECT_EQ(offer->LifecycleSate(), L::Started);
    EXPECT_FALSE(world.engine->HasPendingTransitions());

    auto handler = world.engine->GetBadgeHandler(SellXEventScopeId("C", "Offer"));
    ASSERT_TRUE(handler);
    // Calling the handler yields a task that builds the reaction, so it is run through the frame
    // loop. Its token argument is left at the default.
    auto reaction = std::dynamic_pointer_cast<ShowPopupReaction>(world.Run(handler({})));
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->Placement, "badge tapped");
    // The text "badge tapped" names no popup placement, so reading it back as one gives None
    // instead of failing.
    EXPECT_EQ(reaction->GetPlacement(), PopupPlacement::None);
    EXPECT_FALSE(world.engine->GetBadgeHandler(SellXEventScopeId("C", "Missing")));
    EXPECT_FALSE(world.engine->GetBadgeHandler(SellXEventScopeId("D", "Offer")));
    // Marking for the end is enough to withdraw the badge handler; the end transition need not
    // have run.
    offer->MarkEventForEnding();
    EXPECT_FALSE(world.engine->GetBadgeHandler(SellXEventScopeId("C", "Offer")));
}

// The world has no campaigns, so the wait has to finish by itself, and the logged list of awaited
// events is empty after the colon.
TEST(SellXSystemTransitions, WaitingWithNothingPendingEndsAfterOnePass) {
    World world;
    world.Run(world.engine->WaitForAvailableSellXEventsProcessing(&SellXUtility::EVENT_TYPE_SILENT_TRANSITIONS, {}));
    EXPECT_TRUE(world.Logged("[SellXSystem] Finished waiting for the following events to be ready: \n"));
}

// The calendar builds its rewards from template attributes, and a badge tap opens it through its
// own reaction type instead of a popup.
TEST(SellXSystemTransitions, CalendarBadgesAndDaysAsATable) {
    World world;
    SellX_Event calendar = Event("Calendar", "CalendarEvent");
    SellX_TemplateData rows;
    rows.ComponentKey = "_Var";
    // The numbering jumps from 2 to 5. The gap is not filled, so three rewards result and not
    // five.
    rows.Attributes = {{"DailyReward1", "coins:100"}, {"DailyReward2", "gems:5"}, {"DailyReward5", "coins:500"}};
    calendar.TemplateData = {rows};
    world.Apply(Document({Campaign("C", {calendar})}), true);
    world.Run(world.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    auto event = world.engine->GetEvent<SellXCalendarEvent>(&SellXUtility::EVENT_TYPE_FILTER_CALENDAR, &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->dailyRewards().size(), 3u);
    // Day index 9 lies beyond the three rewards, whose indexes are 0 to 2, so the tier index is
    // held at 2. Analytics counts from one and reports day 3.
    event->GetEventStateBag().Set("CurrentDayIndex", 9);
    EXPECT_EQ(event->CurrentTierIndex(), 2);
    const AnyMap properties = event->GetGroupAnalyticsProperties();
    EXPECT_EQ(std::any_cast<int32_t>(properties.at("calendar_current_day")), 3);
    EXPECT_EQ(std::any_cast<std::string>(properties.at("calendar_current_day_reward")), "");

    auto handler = world.engine->GetBadgeHandler(SellXEventScopeId("C", "Calendar"));
    ASSERT_TRUE(handler);
    auto reaction = std::dynamic_pointer_cast<OpenCalendarReaction>(world.Run(handler({})));
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->source, "calendar badge tapped");
    EXPECT_EQ(reaction->placement, "calendar badge tapped");
    // The reaction must carry the very event object that GetEvent returned, not a copy.
    EXPECT_EQ(reaction->evt, event);
    // The type filter is checked as well as the class asked for: with the quests filter the
    // running calendar is not found, even though no lifecycle filter is given.
    EXPECT_EQ(world.engine->GetEvent<SellXCalendarEvent>(&SellXUtility::EVENT_TYPE_FILTER_QUESTS, nullptr), nullptr);
}

}  // namespace

}  // namespace quorvex::tests::SellXSystemTransitionsTest
