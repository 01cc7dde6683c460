/*
 * Drives a store slot through its charges, cooldown, labels and animations using two separate time
 * sources. The fake wall clock decides how much cooldown is left, while stepping the runtime gives
 * the countdown and the timelines their frames. Tests of the countdown therefore advance the clock
 * first and step afterwards. The shared `completed` counter records how often the cooldown
 * callback fired.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UI/Store/DailyCaseComponent.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::DailyCaseComponentTest {

using platform::TaskStatus;
using platform::TimeSpan;

namespace {

// A case with every part, a wall clock held still, and game time stepped at 0.25 s.
struct DailyCaseTest : ::testing::Test {
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    // Takes `clock`, so it has to be declared after it, and it precedes the runtime so that the
    // wall clock is already replaced when the slot is created.
    platform::Clock::Override clockOverride{clock};
    platform::Runtime runtime;
    platform::GameObject* object = platform::GameObject::Create("Case");
    DailyCaseComponent* slot = object->AddComponent<DailyCaseComponent>();
    std::shared_ptr<platform::TimelineAsset> open = std::make_shared<platform::TimelineAsset>("Open", 0.5);
    std::shared_ptr<platform::TimelineAsset> idle = std::make_shared<platform::TimelineAsset>("Idle", 1.0);
    std::shared_ptr<platform::TimelineAsset> pointer = std::make_shared<platform::TimelineAsset>("Pointer", 1.0);
    std::shared_ptr<platform::TimelineAsset> acquired = std::make_shared<platform::TimelineAsset>("Acquired", 0.5);
    int completed = 0;

    platform::GameObject* Part(const std::string& name) {
        auto* part = platform::GameObject::Create(name);
        part->transform()->SetParent(object->transform(), false);
        return part;
    }
    DailyCaseTest() {
        slot->_itemTitle = Part("Title")->AddComponent<platform::TextLabel>();
        slot->_priceText = Part("Price")->AddComponent<platform::TextLabel>();
        slot->_adObject = Part("Ad");
        slot->_adsUnavailableObject = Part("AdsUnavailable");
        slot->_pointerShadow = Part("Shadow");
        slot->_freeLabel = Part("Free");
        slot->_timerObject = Part("Timer");
        // The timer label sits on the timer object itself, so `_timerObject` has to be assigned
        // first.
        slot->_timerText = slot->_timerObject.Get()->AddComponent<platform::TextLabel>();
        slot->_buyButton = Part("Buy");
        slot->_director = object->AddComponent<platform::PlayableDirector>();
        slot->_caseOpenAnimation = open;
        slot->_caseOpenedIdleAnimation = idle;
        slot->_casePointerAnimation = pointer;
        slot->_caseAcquiredAnimation = acquired;
    }
    // Which of free label, ad button, timer and ads-unavailable marker show.
    std::string Shown() const {
        // Names are appended in a fixed order, each with a trailing space, so comparing the whole
        // string also proves that the other parts are hidden.
        std::string shown;
        if (slot->_freeLabel.Get()->activeSelf()) shown += "free ";
        if (slot->_adObject.Get()->activeSelf()) shown += "ad ";
        if (slot->_timerObject.Get()->activeSelf()) shown += "timer ";
        if (slot->_adsUnavailableObject.Get()->activeSelf()) shown += "none ";
        return shown;
    }
    void Special(int32_t charges, double secondsAgo) {
        // The age becomes an absolute moment on the fake clock: 290 seconds ago leaves 10 of the
        // 300-second cooldown.
        slot->SetAsSpecialSlot(charges, clock->UtcNow() - TimeSpan::FromSeconds(secondsAgo), [this] { ++completed; }, {});
    }
    void Steps(int count) {
        // Four steps make one second of game time; the wall clock does not move.
        for (int i = 0; i < count; ++i) runtime.Step(0.25);
    }
};

}  // namespace

TEST_F(DailyCaseTest, TheSpecialSlotShowsWhatItsChargesAllow) {
    struct Case {
        int32_t charges;
        double secondsAgo;
        const char* shown;
    };
    // No charges used means free, and one means an ad with no wait. The second charge brings the
    // cooldown: at exactly 300 seconds it is over, at 10 it still runs. From three upwards nothing
    // is offered, so 7 behaves like 3.
    for (const auto& c : {Case{0, 0, "free "}, Case{1, 0, "ad "}, Case{2, 300, "ad "}, Case{2, 10, "timer "},
                          Case{3, 0, "none "}, Case{7, 0, "none "}}) {
        Special(c.charges, c.secondsAgo);
        EXPECT_EQ(Shown(), c.shown) << c.charges << " charges, " << c.secondsAgo << " s ago";
    }
}

TEST_F(DailyCaseTest, TheCooldownCountsDownOnTheWallClockAndCallsBackOnce) {
    Special(2, 290);
    EXPECT_TRUE(slot->IsTimerRunning());
    EXPECT_EQ(slot->_timerText.Get()->text(), "00:10");
    // The wall clock moves nine seconds but the game only one. Counting game time would leave
    // "00:09", so "00:01" can come only from the clock.
    clock->Advance(TimeSpan::FromSeconds(9));
    Steps(4);
    EXPECT_EQ(slot->_timerText.Get()->text(), "00:01");
    EXPECT_EQ(completed, 0);
    clock->Advance(TimeSpan::FromSeconds(1));
    Steps(4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(slot->IsTimerRunning());
    // Two more seconds of frames show that a finished countdown does not fire again.
    Steps(8);
    EXPECT_EQ(completed, 1);
}

TEST_F(DailyCaseTest, ChargesStopAtThreeAndDestroyingEndsTheCountdownSilently) {
    Special(2, 0);
    // The first call goes from 2 to 3 and switches the display at once; the second finds the limit
    // reached and leaves the count at 3.
    slot->IncrementSpecialSlotCharges({});
    EXPECT_EQ(slot->GetSpecialSlotChargesUsed(), 3);
    EXPECT_EQ(Shown(), "none ");
    slot->IncrementSpecialSlotCharges({});
    EXPECT_EQ(slot->GetSpecialSlotChargesUsed(), 3);

    // Starting the cooldown directly shows the timer even with all three charges used, and begins
    // at the full 300 seconds.
    slot->StartCooldownTimer({});
    EXPECT_EQ(Shown(), "timer ");
    EXPECT_EQ(slot->_timerText.Get()->text(), "05:00");
    // Holds the component past DestroyNow, so that `slot` can still be asked about its timer at
    // the end.
    auto keep = slot->KeepAlive<DailyCaseComponent>();
    platform::Object::DestroyNow(object);
    // 400 seconds outlast the 300-second cooldown, so a countdown that survived the destruction
    // would call back during these steps.
    clock->Advance(TimeSpan::FromSeconds(400));
    Steps(8);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(slot->IsTimerRunning());
}

TEST_F(DailyCaseTest, TextsShowThePriceIconAndTheTitle) {
    // The flag picks the sprite index, 2 for false and 1 for true, and the amount follows as text.
    slot->UpdatePrice(false, 250);
    EXPECT_EQ(slot->_priceText.Get()->text(), "<sprite=2> x250");
    slot->UpdatePrice(true, 40);
    EXPECT_EQ(slot->_priceText.Get()->text(), "<sprite=1> x40");
    // Hidden beforehand to show that UpdateTitle also switches the label's object back on.
    slot->_itemTitle.Get()->gameObject()->SetActive(false);
    slot->UpdateTitle("Rare case");
    EXPECT_TRUE(slot->_itemTitle.Get()->gameObject()->activeSelf());
    EXPECT_EQ(slot->_itemTitle.Get()->text(), "Rare case");
}

TEST_F(DailyCaseTest, ACaseGoesFromPointerIdleThroughOpeningToAcquiredAndBack) {
    auto* director = slot->_director.Get();
    slot->PlayCasePointerAnimation();
    EXPECT_EQ(director->playableAsset(), pointer.get());
    EXPECT_TRUE(director->IsPlaying());

    // The slot counts as open as soon as the chain starts, before any frame has run. After one
    // second the 0.5-second opening is over and the one-second idle is still under way, so the
    // task completes without waiting for the idle to end.
    auto opening = slot->PlayCaseOpenAnimationChain({});
    EXPECT_TRUE(slot->IsOpen());
    EXPECT_FALSE(slot->_pointerShadow.Get()->activeSelf());
    EXPECT_EQ(director->playableAsset(), open.get());
    Steps(4);
    EXPECT_EQ(opening.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(director->playableAsset(), idle.get()) << "the opened idle loop follows";
    slot->PlayCasePointerAnimation();
    EXPECT_EQ(director->playableAsset(), idle.get()) << "an open case keeps its idle";

    // The buy button disappears at once, and the acquired state then makes EnableBuyButton do
    // nothing until a reset.
    auto buying = slot->PlayCaseAcquiredAnimation({});
    EXPECT_FALSE(slot->_buyButton.Get()->activeSelf());
    Steps(4);
    EXPECT_EQ(buying.Status(), TaskStatus::Succeeded);
    slot->EnableBuyButton();
    EXPECT_FALSE(slot->_buyButton.Get()->activeSelf()) << "an acquired case sells nothing";

    // Clears the open and the acquired state together, which is why the pointer animation plays
    // and the button can return.
    slot->ResetToClosedState();
    EXPECT_FALSE(slot->IsOpen());
    EXPECT_EQ(director->playableAsset(), pointer.get());
    slot->EnableBuyButton();
    EXPECT_TRUE(slot->_buyButton.Get()->activeSelf());

    // Acquired implies open, even though no opening was played. Fast-forwarding then puts the
    // director at 0.5, the end of the acquired timeline, without a single step.
    slot->SetAcquiredState(true);
    EXPECT_TRUE(slot->IsOpen());
    slot->FastForwardCaseAcquiredAnimation();
    EXPECT_EQ(director->playableAsset(), acquired.get());
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
}

}  // namespace quorvex::tests::DailyCaseComponentTest
