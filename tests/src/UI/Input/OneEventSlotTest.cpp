/*
 * Button clicks pass through a mapping function into a slot that holds one input until a wait or a
 * take removes it. Publishing fills the slot at once, whereas a pending wait reads it when the
 * runtime steps, so a later click in the same frame replaces an earlier one.
 */
#include "UI/Input/OneEventSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace quorvex::tests::OneEventSlotTest {

namespace {

enum class PopupInput { Close, Next };

std::optional<PopupInput> PopupButtons(const ButtonClickedMessage& click) {
    // CloseButton closes from any screen, but BackButton counts only when the click comes from the
    // GLOBAL screen.
    if (click.buttonName == "CloseButton" || (click.screenName == "GLOBAL" && click.buttonName == "BackButton")) return PopupInput::Close;
    if (click.buttonName == "NextButton") return PopupInput::Next;
    return std::nullopt;
}

}  // namespace

TEST(OneEventSlot, TheLastMappedClickBeforeTheFrameWinsAndIsTakenOnce) {
    platform::Runtime runtime;
    platform::Broker<ButtonClickedMessage> clicks;
    OneEventSlot<PopupInput> slot;
    auto subscription = slot.SubscribeToButtons(clicks, PopupButtons);
    auto wait = slot.WaitForInput({});
    clicks.Publish({"Popup", "NextButton"});
    clicks.Publish({"GLOBAL", "BackButton"});
    // This click maps to nothing, so it must not wipe the Close already in the slot.
    clicks.Publish({"Popup", "Unrelated"});
    EXPECT_FALSE(wait.IsCompleted());  // read at the frame's poll, not inside the handler
    runtime.Step();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult(), PopupInput::Close);
    EXPECT_FALSE(slot.HasInput());

    subscription.Dispose();
    clicks.Publish({"Popup", "CloseButton"});
    EXPECT_FALSE(slot.HasInput());
}

TEST(OneEventSlot, ACancelledWaitAnswersNoInputAndLeavesALaterOne) {
    platform::Runtime runtime;
    OneEventSlot<PopupInput> slot;
    platform::CancellationTokenSource cancel;
    auto wait = slot.WaitForInput(cancel.Token());
    runtime.Step();
    cancel.Cancel();
    runtime.Step();
    ASSERT_TRUE(wait.IsCompleted());
    // Cancelling ends the wait with an empty result instead of an exception, so callers have to
    // check for a value.
    EXPECT_EQ(wait.GetResult(), std::nullopt);
    slot.Set(PopupInput::Next);
    EXPECT_EQ(slot.Take(), PopupInput::Next);
    EXPECT_EQ(slot.Take(), std::nullopt);
}

}  // namespace quorvex::tests::OneEventSlotTest
