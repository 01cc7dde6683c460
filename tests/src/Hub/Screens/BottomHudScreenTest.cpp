#include "Hub/Screens/BottomHudScreen.h"

#include <string>

#include "platform/Exceptions.h"
#include "platform/render/animation/Animation.h"
#include "platform/ui/Button.h"

#include "MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::BottomHudScreenTest {

namespace {

struct BottomBarTest : metascreens::MetaScreenFixture {
    BottomHudScreen* bar = nullptr;

    // The base set-up runs first because it provides the screen system that creates the bar.
    void SetUp() override {
        MetaScreenFixture::SetUp();
        bar = screens->CreateScreen<BottomHudScreen>();
        ASSERT_NE(bar, nullptr);
    }
    platform::Transform* Buttons() const { return bar->_buttonRoot.Get(); }
    platform::GameObject* ButtonNamed(const std::string& name) const {
        for (int i = 0; i < Buttons()->childCount(); ++i)
            if (Buttons()->GetChild(i)->gameObject()->name == name) return Buttons()->GetChild(i)->gameObject();
        return nullptr;
    }
    // A fly text that is null or of another type counts as not playing, because the cast then
    // gives null.
    bool FlyTextPlaying() const {
        auto* flyText = dynamic_cast<UIFlyText*>(bar->_idCopiedFlyText.Get());
        return flyText && flyText->_animation->isPlaying();
    }
};

}  // namespace

TEST_F(BottomBarTest, LockedFeaturesGetLockedButtonsInTheirPlaceThatPublishTheirTaps) {
    struct Case {
        const char* name;
        bool trialsEnabled;
        bool evolveUnlocked;
        int trialsLockedAt;  // -1: none
        int evolveLockedAt;
    };
    // The five buttons run Store, Character, Meta, Trials, Evolve: the Trials stand-in goes at 4,
    // before Evolve, and the Evolve stand-in wherever Evolve then is.
    const Case cases[] = {{"trials locked", false, true, 4, -1},
                          {"evolve locked", true, false, -1, 4},
                          {"both locked", false, false, 4, 5}};
    for (const Case& c : cases) {
        bar = screens->CreateScreen<BottomHudScreen>();
        bar->SetupBottomHudButtons(true, true, c.trialsEnabled, false, c.evolveUnlocked);
        platform::GameObject* trials = ButtonNamed("locked_button_trials");
        platform::GameObject* evolve = ButtonNamed("locked_button_evolve");
        EXPECT_EQ(trials != nullptr, c.trialsLockedAt >= 0) << c.name;
        EXPECT_EQ(evolve != nullptr, c.evolveLockedAt >= 0) << c.name;
        EXPECT_EQ(bar->_trialsButton->activeSelf(), c.trialsEnabled) << c.name;
        EXPECT_EQ(bar->_evolveButton->activeSelf(), c.evolveUnlocked) << c.name;
        if (trials) {
            EXPECT_EQ(trials->transform()->GetSiblingIndex(), c.trialsLockedAt) << c.name;
            EXPECT_TRUE(trials->activeSelf());
            EXPECT_EQ(bar->GetLockedButtonObject(SelectedBottomHudComponent::Trials), trials);
        }
        if (evolve) {
            EXPECT_EQ(evolve->transform()->GetSiblingIndex(), c.evolveLockedAt) << c.name;
            EXPECT_EQ(bar->GetLockedButtonObject(SelectedBottomHudComponent::Evolve), evolve);
        }
    }
    clicks->published.clear();
    ButtonNamed("locked_button_evolve")->GetComponent<platform::Button>()->Press();
    ASSERT_EQ(clicks->published.size(), 1u);
    EXPECT_EQ(clicks->published[0].buttonName, "locked_button_evolve");
}

TEST_F(BottomBarTest, TrialsOpenedNowShowTheirUnlockAnimationAndNoLockedButton) {
    // The first two arguments are false here, and Store and Character show their unlock objects;
    // the other tests pass true for both.
    bar->SetupBottomHudButtons(false, false, true, true, true);
    EXPECT_EQ(bar->GetLockedButtonObject(SelectedBottomHudComponent::Trials), nullptr);
    EXPECT_EQ(ButtonNamed("locked_button_trials"), nullptr);
    EXPECT_TRUE(bar->_trialsButtonUnlockAnimationObject->activeSelf());
    EXPECT_TRUE(bar->_trialsButton->activeSelf());
    // Tutorials still to come: their buttons wait to be unlocked.
    EXPECT_TRUE(bar->_evolveButtonUnlockAnimationObject->activeSelf());
    EXPECT_TRUE(bar->_storeButtonUnlockAnimationObject->activeSelf());
    EXPECT_TRUE(bar->_characterButtonUnlockAnimationObject->activeSelf());
    // Takes down the Store object without a new setup call.
    bar->HideStoreUnlockAnimation();
    EXPECT_FALSE(bar->_storeButtonUnlockAnimationObject->activeSelf());
}

TEST_F(BottomBarTest, TheLockFlyTextSitsOverEvolveOnlyWhenEvolveHasAPosition) {
    // Two different values, so the result tells which field was read. Store has no field of its
    // own in this check and gets the Trials value.
    bar->_trialsXPosition = 216;
    bar->_evolveXPosition = 432;
    EXPECT_EQ(bar->GetFlyTextPosition(SelectedBottomHudComponent::Evolve), 432);
    EXPECT_EQ(bar->GetFlyTextPosition(SelectedBottomHudComponent::Trials), 216);
    EXPECT_EQ(bar->GetFlyTextPosition(SelectedBottomHudComponent::Store), 216);
    // Zero counts as no position, so Evolve falls back to the Trials value. It is still zero when
    // the shake plays below, which is why the text is then expected at 216.
    bar->_evolveXPosition = 0;
    EXPECT_EQ(bar->GetFlyTextPosition(SelectedBottomHudComponent::Evolve), 216);

    bar->SetupBottomHudButtons(true, true, true, false, false);
    auto feedback = bar->PlayLockShakeAnimationSequence(SelectedBottomHudComponent::Evolve);
    EXPECT_EQ(bar->_flytextText->text(), "TRIALS.FLYTEXT!");
    EXPECT_EQ(bar->_idCopiedFlyText->rectTransform()->anchoredPosition.x, 216);
    auto* shaker = bar->_evolveLockedObject->GetComponent<platform::PlayableDirector>();
    EXPECT_EQ(shaker->playableAsset(), bar->_lockShakeAnimation.Get());
    EXPECT_FALSE(feedback.IsCompleted());
    EXPECT_GT(FramesUntilDone(feedback), 0);
}

TEST_F(BottomBarTest, LockFeedbackForAButtonWithoutAStandInShowsOnlyTheFlyText) {
    bar->SetupBottomHudButtons(true, true, false, false, false);
    for (SelectedBottomHudComponent component : {SelectedBottomHudComponent::Store, SelectedBottomHudComponent::Character}) {
        // Cleared on each pass, so the second component cannot pass on the text left by the first.
        bar->_flytextText->SetText("");
        auto feedback = bar->PlayLockShakeAnimationSequence(component);
        EXPECT_TRUE(feedback.IsCompleted());
        EXPECT_EQ(bar->_flytextText->text(), "TRIALS.FLYTEXT!");
        EXPECT_TRUE(FlyTextPlaying());
    }
    for (auto* locked : {bar->_trialsLockedObject.Get(), bar->_evolveLockedObject.Get()})
        EXPECT_EQ(locked->GetComponent<platform::PlayableDirector>()->playableAsset(), nullptr);
}

TEST_F(BottomBarTest, TheBarIsNeverReportedShowingAndHasNoAnimatedShowOrHide) {
    bar->ShowImmediate();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(bar->IsShowing());
    // The calls themselves do not throw. They return tasks that have already faulted, and the
    // exception comes out when the result is read.
    auto show = bar->ShowAllAnimated({});
    auto hide = bar->HideAllAnimated({});
    EXPECT_EQ(show.Status(), platform::TaskStatus::Faulted);
    EXPECT_EQ(hide.Status(), platform::TaskStatus::Faulted);
    EXPECT_THROW(show.GetResult(), platform::NotImplementedException);
    EXPECT_THROW(hide.GetResult(), platform::NotImplementedException);

    auto flyText = bar->PlayLockShakeAnimationSequence(SelectedBottomHudComponent::Store);
    ASSERT_TRUE(FlyTextPlaying());
    bar->HideImmediate();
    EXPECT_FALSE(FlyTextPlaying());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(BottomBarTest, AMoveUnpressesTheButtonLeftAndPressesTheOneEntered) {
    // A move uses two directors, one for the button left and one for the button entered, so both
    // timelines can run together.
    auto moved = bar->PlayButtonAnimation(MainScreenFrom::FromMeta, MainScreenTo::ToCharacter);
    EXPECT_EQ(bar->_unpressPlayableDirector->playableAsset(), bar->_metaButtonUnpress.Get());
    EXPECT_EQ(bar->_pressPlayableDirector->playableAsset(), bar->_characterButtonPress.Get());
    EXPECT_GT(FramesUntilDone(moved), 0);

    auto unlocked = bar->PlayUnlockAnimation(SelectedBottomHudComponent::Store);
    EXPECT_TRUE(Played("screen_unlock_bottomhud"));
    EXPECT_EQ(bar->_storeButtonPlayableDirector->playableAsset(), bar->_buttonUnlockAnimationStore.Get());
    EXPECT_GT(FramesUntilDone(unlocked), 0);
    // Cleared so that the sound of the Store unlock is not found again. Play gets no unlock
    // animation: its task is complete on return and no sound is asked for.
    sounds->requests.clear();
    EXPECT_TRUE(bar->PlayUnlockAnimation(SelectedBottomHudComponent::Play).IsCompleted());
    EXPECT_FALSE(Played("screen_unlock_bottomhud"));

    bar->GearGainAnimation();
    bar->StoreGainAnimation();
    EXPECT_TRUE(bar->_reactAnimator->IsTriggerSet("OnCharacter"));
    EXPECT_TRUE(bar->_reactAnimator->IsTriggerSet("OnStore"));
}

TEST_F(BottomBarTest, AnUnlockOnAButtonReplacedByItsLockAndAPressOnAHiddenBarEndAtTheNextFrame) {
    // Trials locked: the Trials button, whose player holds the unlock timeline, is inactive.
    bar->SetupBottomHudButtons(true, true, false, false, true);
    // A director on an inactive object reports that it is playing but does not advance, so a wait
    // for the end of its timeline alone would not finish. The task ends after one frame and counts
    // as a success.
    auto unlock = bar->PlayUnlockAnimation(SelectedBottomHudComponent::Trials);
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(bar->_trialsButtonPlayableDirector)) << "started, it cannot advance";
    EXPECT_EQ(FramesUntilDone(unlock), 1);
    EXPECT_EQ(unlock.Status(), platform::TaskStatus::Succeeded);

    auto moved = bar->PlayButtonAnimation(MainScreenFrom::FromMeta, MainScreenTo::ToStore);
    // One short frame puts the move under way, so that hiding the bar interrupts a running wait.
    runtime.Step(0.01);
    ASSERT_FALSE(moved.IsCompleted());
    bar->HideImmediate();
    EXPECT_EQ(FramesUntilDone(moved), 1);
    EXPECT_EQ(moved.Status(), platform::TaskStatus::Succeeded);

    // The bar must be visible again, or the unlock would end because of the hidden bar and not
    // because of the token. Cancelling gives Canceled, while hiding gave Succeeded.
    bar->ShowImmediate();
    platform::CancellationTokenSource cancel;
    auto cancelled = bar->PlayUnlockAnimation(SelectedBottomHudComponent::Store, cancel.Token());
    cancel.Cancel();
    EXPECT_EQ(FramesUntilDone(cancelled), 1);
    EXPECT_EQ(cancelled.Status(), platform::TaskStatus::Canceled);
}

}  // namespace quorvex::tests::BottomHudScreenTest
