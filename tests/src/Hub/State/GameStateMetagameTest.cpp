/*
 * Runs the metagame hub state in a simulated world of frames, messages and stored profiles and
 * checks what it shows, logs, counts and releases. A test starts the hub directly or through the
 * game manager, steps frames, publishes messages such as clicks, then compares the shared log, the
 * loop pass counter and the hub's own counters with exact values. The log is usually cleared after
 * the entry so that the lines left come from the action under test. A test that enters twice first
 * cancels the token, steps frames until the old run has ended, and makes a new token source,
 * because a cancelled one stays cancelled.
 */
#include "Hub/State/GameStateMetagame.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Constants/LocatorsNames.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "UI/ProgressBarWidget.h"
#include "platform/render/animation/PlayableDirector.h"

#include "HubStateWorld.h"

using namespace hubworld;

namespace quorvex::tests::GameStateMetagameTest {

namespace {

// Holds the token source and the task of the current run. Enter overwrites that task, so a running
// hub has to be ended before the next entry or its result can no longer be checked.
struct HubStateTest : ::testing::Test, HubStateWorld {
    platform::CancellationTokenSource stateToken;
    Task<> running;

    // Runs a new hub as the game manager runs a root state, and steps to its first loop pass.
    std::shared_ptr<RecordingHub> Enter(GameStateMetagameContext context = {}, bool toLoop = true) {
        auto hub = NewHub();
        // Each hub counts its own passes.
        loopPasses = 0;
        running = hub->Run(context, stateToken.Token());
        // Pass false when the entry is meant to be cancelled or held before the loop, or when the
        // check concerns the entry itself; waiting for pass 1 would then fail the test.
        if (toLoop) {
            EXPECT_TRUE(RunUntilPass(1)) << testing::PrintToString(*log);
        }
        return hub;
    }
    // A profile at that live chapter whose evolve page is already unlocked, so that only the
    // trials can unlock at the entry.
    void SetLiveChapter(int32_t liveChapter) {
        storage->record->currentLiveChapter = liveChapter;
        storage->record->currentSelectedChapter = liveChapter;
        // The record is edited first and the player state rebuilt afterwards, so that the hub
        // enters with the new chapter and not with values taken from the old record.
        playerState->Dispose();
        MakeProfile();
        completedSteps.insert(TutorialType::EvolveComponentTap);
    }
    static platform::GameObject* Locators() { return platform::GameObject::FindByName(LocatorsNames::META_VIEW_LOCATORS); }
    // Gives null when there is no hub scope or when the resolved system is of another type. The
    // pointer owns nothing, so use it only while the hub scope is alive.
    MetaChapterSystem* Chapters() const {
        auto hub = HubScope();
        return hub ? dynamic_cast<MetaChapterSystem*>(hub->Resolve<IMetaChapterSystem>().get()) : nullptr;
    }
};

}  // namespace

TEST_F(HubStateTest, AStartUpSwitchReachesTheLoopOnTheMetaPageWithTheSceneTheMusicAndNoRewards) {
    auto manager = Resolve<IGameManager>();
    // Here the manager creates the hub, so the test has to pick it up from the list of hubs
    // instead of from Enter.
    auto started = manager->StartWithState<StartupRoot>(0, {});
    ASSERT_TRUE(RunUntilPass(1));
    EXPECT_EQ(manager->GetCurrentState(), "GameStateMetagame");
    ASSERT_EQ(hubs.size(), 1u);
    const auto& hub = hubs[0];
    EXPECT_FALSE(hub->context().isFromQuorvex);
    EXPECT_EQ(hub->activeScreen(), ActiveScreen::Meta);
    ASSERT_NE(Chapters(), nullptr);
    // With start position 0, rfind can match only at the beginning, which makes this a prefix
    // test: a suffix after "meta_1" is accepted, but a name that has it further on is not.
    EXPECT_EQ(Chapters()->instantiatedChapterObject().Get()->name.rfind("meta_1", 0), 0u);
    ASSERT_FALSE(loading->requests.empty());
    EXPECT_EQ(loading->requests.back().action, LoadingScreenRequest::ScreenAction::Hide);
    EXPECT_EQ(loading->requests.back().backgroundMode, LoadingScreenRequest::BackgroundMode::UseExisting);
    EXPECT_EQ(services->musicTrack, "BGM_Metagame");
    EXPECT_TRUE(LogHas("camera off"));
    EXPECT_FALSE(LogHas("rewards"));
    EXPECT_TRUE(transition->requests.empty());
    EXPECT_TRUE(LogHas("meta ui on"));
    EXPECT_EQ(hub->activated, std::vector<MainScreenTo>{MainScreenTo::ToMeta});
    EXPECT_TRUE(hub->isUIVisible());
    EXPECT_TRUE(hub->showUiTask().IsCompleted());
    EXPECT_TRUE(platform::PlayableDirector::IsPlaying(hub->vanScreen()->_curtainPlayableDirector));
}

TEST_F(HubStateTest, BeforeTheFirstChapterTheMetaInterfaceStaysOffWithoutCurtainOrShowAnimation) {
    storage->record->currentLiveChapter = 0;
    storage->record->currentSelectedChapter = 0;
    playerState->Dispose();
    MakeProfile();
    auto hub = Enter();
    // The count is exact, so a further switch-off during the entry fails the test as much as a
    // missing one.
    EXPECT_EQ(LogCount("meta ui off"), 2u);
    EXPECT_FALSE(LogHas("meta ui on"));
    EXPECT_TRUE(hub->activated.empty());
    EXPECT_FALSE(platform::PlayableDirector::IsPlaying(hub->vanScreen()->_curtainPlayableDirector));
    EXPECT_FALSE(platform::PlayableDirector::IsPlaying(hub->bottomHudScreen()->_pressPlayableDirector));
    EXPECT_TRUE(hub->showUiTask().IsCompleted());
    EXPECT_TRUE(featureUnlocks.empty()) << "no store unlock before the first chapter";
}

TEST_F(HubStateTest, WithTheHubTutorialOffTheBottomBarStartsWithMetaAndStoreDoneAndEvolveOpen) {
    // Map 1 chapter 2, with no tutorial step stored: only the switched-off tutorial opens Evolve.
    auto hub = Enter();
    BottomHudScreen* bar = hub->bottomHudScreen();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(hub->isEvolveUnlocked());
    // The lock object has to be gone altogether, while the two unlock animation objects below must
    // still exist and just be inactive.
    EXPECT_TRUE(bar->_evolveLockedObject.IsNull());
    EXPECT_FALSE(bar->_storeButtonUnlockAnimationObject->activeSelf());
    EXPECT_FALSE(bar->_evolveButtonUnlockAnimationObject->activeSelf());
    EXPECT_TRUE(featureUnlocks.empty());
}

// The unlock plays only as the page is enabled: at live chapter 1-3 (index 2) the Trials button is
// locked and its unlock animation, which plays on that button, could never end.
TEST_F(HubStateTest, TheTrialsUnlockNeedsAWonLevelTheUnlockFlagAndTheEnabledPage) {
    // Of the four cases, a win at live chapter 3 pushes Trials; a loss at 3 and wins at 2 and 1
    // push nothing.
    struct Case {
        bool win;
        int32_t liveChapter;
        std::vector<SelectedBottomHudComponent> unlocks;
    } cases[] = {{false, 3, {}}, {true, 3, {SelectedBottomHudComponent::Trials}}, {true, 2, {}}, {true, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.liveChapter) + (c.win ? " won" : " lost"));
        SetLiveChapter(c.liveChapter);
        featureUnlocks.clear();
        GameStateMetagameContext context;
        context.isFromQuorvex = true;
        context.fromQuorvexWithWin = c.win;
        context.shouldUnlockTrialsNow = true;
        // The unlock animation takes its time; the push is what tells.
        auto hub = Enter(context, false);
        Frames(5);
        EXPECT_EQ(featureUnlocks, c.unlocks);
        EXPECT_TRUE(LogHas("rewards"));
        // The run is cancelled and given two frames to finish before the next case replaces the
        // task and the token source.
        stateToken.Cancel();
        Frames(2);
        ASSERT_TRUE(running.IsCompleted());
        stateToken = platform::CancellationTokenSource();
    }
}

TEST_F(HubStateTest, TheEquipTutorialStartsOverWhenItsFirstStepIsDoneAndALaterOneIsNot) {
    using T = TutorialType;
    // The reset depends on the first and last steps: with one done and three open, all three steps
    // are reset, whether or not two is done. With nothing done or everything done, there is no
    // request.
    struct Case {
        std::set<TutorialType> done;
        bool reset;
    } cases[] = {
        {{T::CharacterEquipStepOne, T::CharacterEquipStepTwo}, true},
        {{T::CharacterEquipStepOne}, true},
        {{}, false},
        {{T::CharacterEquipStepOne, T::CharacterEquipStepTwo, T::CharacterEquipStepThree}, false},
    };
    for (const Case& c : cases) {
        tutorialReset->requests.clear();
        completedSteps = c.done;
        // No frame is stepped between this entry and the check, so the reset requests must already
        // be out when Run first gives back control.
        Enter({}, false);
        std::vector<TutorialType> resets;
        for (const auto& request : tutorialReset->requests) resets.push_back(request.tutorialType);
        const std::vector<TutorialType> all{T::CharacterEquipStepOne, T::CharacterEquipStepTwo, T::CharacterEquipStepThree};
        // Comparing whole vectors also fixes the order of the requests and rules out duplicates.
        EXPECT_EQ(resets, c.reset ? all : std::vector<TutorialType>{});
        stateToken.Cancel();
        Frames(2);
        stateToken = platform::CancellationTokenSource();
    }
}

TEST_F(HubStateTest, APlayerAtTheTopLevelEntersWithAFullBar) {
    storage->record->playerLevel = 100000;
    storage->record->playerLevelProgress = 40;
    playerState->Dispose();
    MakeProfile();
    auto hub = Enter();
    ASSERT_EQ(loopPasses, 1);
    ProgressBarWidget* bar = hub->resourceHudScreen()->_playerLevelProgressBar.Get();
    ASSERT_NE(bar, nullptr);
    // The stored progress of 40 is kept as the bar's value even though the bar is drawn full, so
    // value and width are checked separately.
    EXPECT_FLOAT_EQ(bar->GetCurrentValue(), 40.0f);
    // Full: the centre part spans the bar between its caps.
    ASSERT_FALSE(bar->centerBar.IsNull());
    ASSERT_FALSE(bar->_barParent.IsNull());
    // A missing cap counts as zero width. With a parent 200 wide and two caps of 10, the centre
    // part must be 180.
    float caps = 0.0f;
    if (!bar->leftBarCap.IsNull()) caps += bar->leftBarCap->rect().width;
    if (!bar->rightBarCap.IsNull()) caps += bar->rightBarCap->rect().width;
    EXPECT_FLOAT_EQ(bar->centerBar->sizeDelta.x, bar->_barParent->rect().width - caps);
    // Without this, a layout with no width at all would satisfy the comparison above as 0 equal to
    // 0.
    EXPECT_GT(bar->centerBar->sizeDelta.x, 0.0f);
}

TEST_F(HubStateTest, OfTwoClicksInOneFrameOnlyTheLaterReachesTheHandlers) {
    auto hub = Enter();
    log->clear();
    // Both clicks are published before a frame is stepped, so the loop finds them together: pass 1
    // was the entry, and pass 2 handles "Second" alone.
    Publish(ButtonClickedMessage{"MetaScreen", "First"});
    Publish(ButtonClickedMessage{"MetaScreen", "Second"});
    Frames(2);
    EXPECT_EQ(*log, (std::vector<std::string>{"page Second", "hud Second"}));
    EXPECT_EQ(loopPasses, 2);
}

TEST_F(HubStateTest, AClickWhileAPushedStateIsOnTopIsDroppedAndTheResumeMakesOnePass) {
    auto hub = Enter();
    log->clear();
    hub->Suspend();
    Frames(1);
    Publish(ButtonClickedMessage{"MetaScreen", "PlayButton"});
    Frames(2);
    hub->Resume();
    // Read after the resume and before the next frame, so that the difference below counts just
    // the refresh made by the following pass.
    const int pips = hub->pipRefreshes;
    Frames(2);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(loopPasses, 2) << "the state-resume wait won one pass";
    EXPECT_EQ(hub->pipRefreshes, pips + 1);
}

TEST_F(HubStateTest, AClickDuringAPageSwitchReachesNoHandler) {
    auto hub = Enter();
    log->clear();
    hub->SetSwitchingScreen(true);
    // The direct call must finish at once with false, without waiting for a frame. The same click
    // is then published to show that the loop still makes its pass but calls no handler.
    auto direct = hub->ProcessHasInput(ButtonClickedMessage{"MetaScreen", "PlayButton"}, {});
    ASSERT_TRUE(direct.IsCompleted());
    EXPECT_FALSE(direct.GetResult());
    Publish(ButtonClickedMessage{"MetaScreen", "PlayButton"});
    Frames(2);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(loopPasses, 2);
}

TEST_F(HubStateTest, ALanguageChangeOrRegainedFocusMakesOnePassThatOnlyRefreshesThePips) {
    auto hub = Enter();
    log->clear();
    int pips = hub->pipRefreshes;
    Publish(LanguageChangedMessage{});
    // The flag is set while the message is being published; the pass that follows takes it back.
    EXPECT_TRUE(hub->isLocalizationChanged());
    Frames(3);
    EXPECT_FALSE(hub->isLocalizationChanged());
    EXPECT_EQ(loopPasses, 2);
    EXPECT_EQ(hub->pipRefreshes, pips + 1);

    pips = hub->pipRefreshes;
    Publish(AppLifetimeEventMessage{AppLifetimeEvent::LostFocus});
    Frames(2);
    EXPECT_EQ(loopPasses, 2) << "losing focus is no refocus";
    Publish(AppLifetimeEventMessage{AppLifetimeEvent::GainedFocus});
    Frames(3);
    EXPECT_EQ(loopPasses, 3);
    EXPECT_EQ(hub->pipRefreshes, pips + 1);
    EXPECT_TRUE(log->empty());
}

TEST_F(HubStateTest, AClickPassesTheTutorialGateThenReachesThePageAndThenTheHud) {
    // The tutorial writes to the same log as the hub, which is what makes the order of gate,
    // tutorial, page and HUD visible in one list.
    auto tutorial = std::make_shared<RecordingTutorial>(log);
    auto hub = NewHub();
    // The tutorial has to be in place before Run starts, which is why this test does not use
    // Enter.
    hub->tutorial = tutorial;
    running = hub->Run({}, stateToken.Token());
    ASSERT_TRUE(RunUntilPass(1));
    log->clear();
    Publish(ButtonClickedMessage{"MetaScreen", "PlayButton"});
    Frames(2);
    EXPECT_EQ(*log, (std::vector<std::string>{"gate PlayButton", "tutorial input PlayButton", "page PlayButton", "hud PlayButton"}));

    log->clear();
    // With the gate closed, the click ends there: neither the tutorial input nor a page or HUD
    // handler gets it, even with another screen active.
    tutorial->gateOpen = false;
    hub->SetActiveScreen(ActiveScreen::Character);
    Publish(ButtonClickedMessage{"MetaScreen", "EvolveButton"});
    Frames(2);
    EXPECT_EQ(*log, std::vector<std::string>{"gate EvolveButton"});
}

TEST_F(HubStateTest, TheSwipeHandlerWaitsForTheStoreStepOrIsThereAtOnceWithTheTutorialOff) {
    auto tutorial = std::make_shared<RecordingTutorial>(log);
    auto hub = NewHub();
    hub->tutorial = tutorial;
    running = hub->Run({}, stateToken.Token());
    ASSERT_TRUE(RunUntilPass(1));
    EXPECT_FALSE(hub->isSwipeSubscribed());
    tutorial->completed.insert(TutorialType::StoreScreen);
    // Completing the step does not subscribe by itself; the hub looks at it again on a loop pass,
    // and the language change is a simple way to cause one.
    Publish(LanguageChangedMessage{});
    ASSERT_TRUE(RunUntilPass(2));
    EXPECT_TRUE(hub->isSwipeSubscribed());

    // The scope's tutorial is the switched-off one: swipes work from the entry on.
    stateToken.Cancel();
    Frames(2);
    stateToken = platform::CancellationTokenSource();
    auto second = Enter();
    EXPECT_TRUE(second->isSwipeSubscribed());
    log->clear();
    swipes->GetOnSwipe()(SwipeDirection::Left);
    Frames(2);
    // The first hub object is still held by this test, so a subscription it had kept would show up
    // as a second "swipe" line.
    EXPECT_EQ(*log, std::vector<std::string>{"swipe"}) << "one swipe reaches the live hub alone";
}

TEST_F(HubStateTest, EveryEndOfTheHubReleasesItsScopeHudSubscriptionsAndMusicOnceAndASecondEntryWorks) {
    enum class End { CancelWhileLooping, PageHandlerThrows, CancelAtEntryStart, CancelDuringAnUnlock };
    for (End end : {End::CancelWhileLooping, End::PageHandlerThrows, End::CancelAtEntryStart, End::CancelDuringAnUnlock}) {
        SCOPED_TRACE(static_cast<int>(end));
        scopes->disposals.clear();
        services->stopMusicCount = 0;
        // Hooks from the previous case are removed first, since the unlock hook refers to a local
        // variable of its own loop iteration.
        featureUnlock = nullptr;
        onEntered = nullptr;
        loopPasses = 0;
        std::shared_ptr<RecordingHub> hub;
        // Declared outside the switch because the hook captures it by reference and the hub may
        // still be waiting on its task in the frames after the switch.
        platform::TaskCompletionSource<> unlockHeld;
        switch (end) {
            case End::CancelWhileLooping:
                hub = Enter();
                stateToken.Cancel();
                break;
            case End::PageHandlerThrows:
                hub = Enter();
                // The handler returns a failed task instead of throwing directly, so the exception
                // reaches the hub when it takes the task's result.
                hub->metaHandler = [](const std::string&) {
                    return Task<bool>::FromException(std::make_exception_ptr(platform::InvalidOperationException("page failed")));
                };
                Publish(ButtonClickedMessage{"MetaScreen", "PlayButton"});
                break;
            case End::CancelAtEntryStart:
                // Cancels from inside the entry, before the first pass, so the clean-up has to
                // cope with a hub that never reached its loop.
                onEntered = [this](const GameStateMetagameContext&) { stateToken.Cancel(); };
                hub = Enter({}, false);
                break;
            case End::CancelDuringAnUnlock: {
                SetLiveChapter(3);
                GameStateMetagameContext won;
                won.isFromQuorvex = true;
                won.fromQuorvexWithWin = true;
                won.shouldUnlockTrialsNow = true;
                featureUnlock = [&unlockHeld](SelectedBottomHudComponent, CancellationToken) { return unlockHeld.GetTask(); };
                hub = Enter(won, false);
                Frames(3);
                ASSERT_EQ(featureUnlocks.back(), SelectedBottomHudComponent::Trials);
                // The hook ignores its token, so the unlock ends only through the result set next.
                // By then the run is cancelled, and the hub must leave without starting a pass.
                stateToken.Cancel();
                unlockHeld.TrySetResult();
                break;
            }
        }
        Frames(3);
        ASSERT_TRUE(running.IsCompleted());
        // Cancellation counts as a normal end and leaves no exception in the task, while a
        // handler's failure must come out of it after the clean-up is done.
        if (end == End::PageHandlerThrows) {
            EXPECT_THROW(running.GetResult(), platform::InvalidOperationException);
        } else {
            EXPECT_NO_THROW(running.GetResult());
        }
        // The pass in which the handler fails is not counted, so that case stays at 1 like the
        // plain cancel; the two ends during the entry stay at 0.
        EXPECT_EQ(loopPasses, end == End::CancelWhileLooping || end == End::PageHandlerThrows ? 1 : 0);
        ASSERT_EQ(scopes->disposals.size(), 1u);
        EXPECT_EQ(scopes->disposals[0].childName, "MetagameScope");
        EXPECT_FALSE(scopes->disposals[0].errorIfNotFound);
        EXPECT_EQ(HubScope(), nullptr);
        EXPECT_EQ(Locators(), nullptr);
        EXPECT_EQ(hub->hudScreen(), nullptr);
        EXPECT_EQ(services->stopMusicCount, 1);
        EXPECT_TRUE(hub->isCleanedUp());
        hub->Cleanup();
        EXPECT_EQ(scopes->disposals.size(), 1u) << "a second clean-up releases nothing again";
        EXPECT_EQ(services->stopMusicCount, 1);
        // Checked while the test still holds the hub, so the subscriptions must have been dropped
        // by the clean-up and not by the hub's destruction.
        EXPECT_EQ(Resolve<platform::Broker<ProfileUpdatedMessage>>()->SubscriberCount(), 0u);
        EXPECT_EQ(Resolve<platform::Broker<ButtonClickedMessage>>()->SubscriberCount(), 0u);
        Publish(ProfileUpdatedMessage{3, 4, "profile"});

        stateToken = platform::CancellationTokenSource();
        onEntered = nullptr;
        featureUnlock = nullptr;
        loopPasses = 0;
        // A full second entry shows that the first end left nothing behind that blocks a new scope
        // or a new loop.
        auto again = Enter();
        EXPECT_EQ(loopPasses, 1);
        EXPECT_NE(HubScope(), nullptr);
        stateToken.Cancel();
        Frames(2);
        ASSERT_TRUE(running.IsCompleted());
        stateToken = platform::CancellationTokenSource();
    }
}

TEST_F(HubStateTest, ASwitchToAnotherRootStateEndsTheHubThroughItsExitSteps) {
    auto manager = Resolve<IGameManager>();
    auto started = manager->StartWithState<StartupRoot>(0, {});
    ASSERT_TRUE(RunUntilPass(1));
    // The switch is only queued here; the following frames let the hub run its exit steps and the
    // other state take over. The counts of 1 show that leaving this way releases things once.
    manager->EnqueueSwitchState<ElsewhereRoot>(std::string("level"));
    Frames(5);
    EXPECT_EQ(manager->GetCurrentState(), "ElsewhereRoot");
    EXPECT_EQ(scopes->disposals.size(), 1u);
    EXPECT_EQ(services->stopMusicCount, 1);
    EXPECT_EQ(HubScope(), nullptr);
}

}  // namespace quorvex::tests::GameStateMetagameTest
