/*
 * Drives the popup system through a fake world and checks which view, template, asset reference,
 * sound and haptic remain after each call. The fixture builds a fresh World for each test, so no
 * count carries over between tests. A test usually shows a popup with world.Show, which steps
 * frames until the load ends, then activates or destroys it and reads what the fakes recorded.
 * Tests that need a load still in flight hold the asset first, call ShowPopup directly and release
 * the asset before running the task to its end.
 */
#include "SellX/Popups/PopupSystem.h"

#include <gtest/gtest.h>

#include "Shared/Templates/Core/DynamicComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "src/SellX/Popups/PopupWorld.h"

namespace quorvex::tests::PopupSystemTest {

namespace {

using popupworld::OfferBag;

struct PopupSystemTest : ::testing::Test {
    popupworld::World world;
};

TEST_F(PopupSystemTest, ASecondShowOfAnIdDestroysTheFirstBeforeItsLoad) {
    ASSERT_TRUE(world.Show("sellx_offer_popup", OfferBag()).empty());
    PopupView* first = world.popups->GetView("sellx_offer_popup");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world.assets->held["sellx_offer_popup"], 1);

    // Holding the asset keeps the second load pending, which opens a gap between the end of the
    // first popup and the arrival of the second. The checks below look into that gap.
    world.assets->Hold("sellx_offer_popup");
    // Called directly because world.Show would step its frames and then ask for the result of a
    // task that cannot end while the asset is held.
    auto second = world.popups->ShowPopup("sellx_offer_popup", SellXPopupStyle::Default, OfferBag(), "offer", {}, nullptr, nullptr, {},
                                          nullptr, nullptr, nullptr, CreateSellXAssetLocation("sellx_offer_popup"), nullptr, {});
    // No frame has been stepped since the call, so the drop from 1 to 0 happened inside ShowPopup
    // itself.
    EXPECT_EQ(world.assets->held["sellx_offer_popup"], 0) << "freed at once, while the second load still waits";
    EXPECT_EQ(world.popups->GetTemplate("sellx_offer_popup"), nullptr);
    EXPECT_EQ(world.popups->FreeViewCount(), 1u) << "the frame is back in the pool";
    world.assets->Release("sellx_offer_popup");
    EXPECT_TRUE(world.Run(second).empty());
    // Equal pointers show that the frame was reused: the first popup gave it back and the second,
    // of the same style, took it again.
    EXPECT_EQ(world.popups->GetView("sellx_offer_popup"), first) << "and serves the second showing";
}

TEST_F(PopupSystemTest, FramesArePooledByStyle) {
    // The counts checked in this test run 1, 0, 1, 1: the offer takes the ready frame, the
    // destroyed plain popup gives one back, and the calendar leaves that one free.
    ASSERT_EQ(world.popups->FreeViewCount(), 1u) << "one Default frame is made ahead";
    world.Show("sellx_offer_popup", OfferBag());
    EXPECT_EQ(world.popups->FreeViewCount(), 0u);
    world.Show("plain_popup", {});
    PopupView* second = world.popups->GetView("plain_popup");
    EXPECT_NE(second, world.popups->GetView("sellx_offer_popup")) << "a second Default popup gets its own frame";

    world.popups->DestroyPopupImmediate("plain_popup", CreateSellXAssetLocation("plain_popup"));
    EXPECT_EQ(world.popups->FreeViewCount(), 1u);
    world.Show("sellx_calendar", {}, SellXPopupStyle::Calendar);
    EXPECT_EQ(world.popups->FreeViewCount(), 1u) << "a Calendar popup leaves the free Default frame alone";
    EXPECT_NE(world.popups->GetView("sellx_calendar"), second);
    EXPECT_EQ(world.popups->GetView("sellx_calendar")->gameObject()->name, "PopupFrameCalendar");
}

TEST_F(PopupSystemTest, OpenAndCloseSounds) {
    world.Show("sellx_offer_popup", OfferBag());
    // The third argument decides here. With true nothing is played; the next activation passes
    // false and the count rises to 1.
    world.Run(world.popups->ActivatePopup("sellx_offer_popup", false, true, {}));
    EXPECT_EQ(world.Played("ui_popup_open"), 0) << "true silences the open sound";
    world.Run(world.popups->ActivatePopup("sellx_offer_popup", true, false, {}));
    EXPECT_EQ(world.Played("ui_popup_open"), 1);
    EXPECT_TRUE(world.popups->GetView("sellx_offer_popup")->gameObject()->activeSelf());

    world.Run(world.popups->DestroyPopup("sellx_offer_popup", false, CreateSellXAssetLocation("sellx_offer_popup"), {}));
    EXPECT_EQ(world.Played("ui_popup_close"), 1);
    EXPECT_EQ(world.assets->Held(), 0);

    // Show loads the popup and gives it a view but does not activate it. The close sound depends
    // on that activation, so the total stays at the 1 from the close above.
    world.Show("sellx_offer_popup", OfferBag());
    world.Run(world.popups->DestroyPopup("sellx_offer_popup", false, CreateSellXAssetLocation("sellx_offer_popup"), {}));
    EXPECT_EQ(world.Played("ui_popup_close"), 1) << "a frame never shown closes silently";
}

TEST_F(PopupSystemTest, AFailedLoadIsOneErrorAndGivesItsReferenceBack) {
    // The load failure comes back as an entry in the returned list. Were it thrown by the task,
    // Run would rethrow it and the test would stop here.
    world.assets->failing.insert("sellx_offer_popup");
    auto errors = world.Show("sellx_offer_popup", OfferBag());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].component, "PopupSystem");
    EXPECT_EQ(errors[0].exception->Message(), "no asset sellx_offer_popup");
    EXPECT_EQ(world.assets->Held(), 0);
    EXPECT_EQ(world.popups->GetView("sellx_offer_popup"), nullptr) << "nothing is shown";
}

TEST_F(PopupSystemTest, AShowCancelledWhileItsLoadRunsFreesTheAssetWhenTheLoadEnds) {
    world.assets->Hold("sellx_offer_popup");
    // The load carries on in spite of the cancelled token, so an asset still arrives after the
    // cancel. That late reference is the one that must be given back.
    world.assets->holdIgnoresCancellation = true;
    platform::CancellationTokenSource cancel;
    auto showing = world.popups->ShowPopup("sellx_offer_popup", SellXPopupStyle::Default, OfferBag(), "offer", {}, nullptr, nullptr, {},
                                           nullptr, nullptr, nullptr, CreateSellXAssetLocation("sellx_offer_popup"), nullptr, cancel.Token());
    world.runtime.Step();
    // The cancel has to come before the release; in the other order the load could end normally
    // and the show would succeed.
    cancel.Cancel();
    world.assets->Release("sellx_offer_popup");
    auto errors = world.Run(showing);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].component, "PopupSystem");
    // A cancellation is reported in the list like any load error, so its type is checked on the
    // stored exception and not with EXPECT_THROW.
    EXPECT_NE(dynamic_cast<platform::OperationCanceledException*>(errors[0].exception.get()), nullptr);
    EXPECT_EQ(world.assets->Held(), 0) << "the late asset is not kept";
    EXPECT_EQ(world.popups->FreeViewCount(), 1u) << "no frame is taken";
}

TEST_F(PopupSystemTest, ATemplateWithoutBindingsIsShownAndReportsNoTaps) {
    EXPECT_TRUE(world.Show("plain_popup", {}).empty());
    // A view without a template is the expected pair for an object that has nothing to bind, so
    // callers cannot take a null template as a sign that nothing is shown.
    EXPECT_EQ(world.popups->GetTemplate("plain_popup"), nullptr);
    ASSERT_NE(world.popups->GetView("plain_popup"), nullptr);
    world.Run(world.popups->ActivatePopup("plain_popup", false, false, {}));

    platform::CancellationTokenSource cancel;
    auto click = world.popups->GetComponentClick(cancel.Token());
    // Two frames pass without a tap to show that the wait stays open. Only the cancel lets it end,
    // with a null component as its answer.
    world.runtime.Step();
    world.runtime.Step();
    EXPECT_FALSE(click.IsCompleted());
    cancel.Cancel();
    EXPECT_EQ(world.Run(click), nullptr) << "a cancelled wait answers none";
}

TEST_F(PopupSystemTest, ATapOnATemplateComponentIsReportedWithAHaptic) {
    world.Show("sellx_offer_popup", OfferBag());
    // The wait is started before the tap is dispatched, so the click falls inside it. The task
    // then answers with the very component that was tapped.
    auto click = world.popups->GetComponentClick({});
    auto* close = popupworld::Child<DynamicComponent>(world.popups->GetTemplate("sellx_offer_popup"), "CloseButton");
    close->DispatchClick();
    EXPECT_EQ(world.Run(click), close);
    ASSERT_EQ(world.haptics->requests.size(), 1u);
    EXPECT_EQ(world.haptics->requests[0].action, HapticFeedbackData::ActionsUsingHaptic::ButtonTap);
}

}  // namespace

}  // namespace quorvex::tests::PopupSystemTest
