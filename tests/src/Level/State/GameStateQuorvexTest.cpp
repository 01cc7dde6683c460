/*
 * Plays levels of the level state against fakes: a test picks a run mode through a context,
 * switches to it, then completes waves, taps, changes health or ends the death animation, stepping
 * frames in between. The outcome is read from what was recorded, mainly wave starts, the shared
 * log, analytics events and the names of entered states. LevelStateTest prepares this, and the
 * other fixtures derive from it to add a new player, a revive set-up or parameters. Settings such
 * as liveChapter are made in a fixture's constructor, which runs before SetUp.
 */
#include <algorithm>
#include <any>

#include <gtest/gtest.h>

#include "Level/Screens/QuorvexPauseScreen.h"
#include "LevelStateFixture.h"
#include "Utils/TransactionDetailsHelper.h"
#include "platform/input/Input.h"

using namespace quorvex;
using namespace levelstatefixtures;
namespace quorvex::tests::GameStateQuorvexTest {

using platform::TaskStatus;

namespace {

struct LevelStateTest : LevelStateFixture {
    std::shared_ptr<platform::Broker<GameStateChangedMessage>> stateChanges =
        std::make_shared<platform::Broker<GameStateChangedMessage>>();
    std::vector<std::string> entered;
    platform::Subscription enteredSubscription;

    void SetUp() override {
        LevelStateFixture::SetUp();
        // The fixture's manager again, over a broker the test reads.
        manager->Dispose();
        // Gives the disposed manager's root state a frame to end before a new manager starts over
        // the same scope.
        runtime.Step();
        manager = std::make_shared<GameManager>(scope, stateChanges);
        // Subscribed before StartWithState, so that entries are collected from the root state on.
        enteredSubscription = stateChanges->Subscribe([this](const GameStateChangedMessage& m) { entered.push_back(m.currentState); });
        root = manager->StartWithState<overlayfixtures::StandInRootState, int>(0, {});
        runtime.Step();
    }
    // Counts entries instead of testing for presence, so a test can tell one warning or pause from
    // a repeated one.
    int Entered(const std::string& name) const { return static_cast<int>(std::count(entered.begin(), entered.end(), name)); }

    // Chapters are counted from 0, so the default 2 is the third chapter; the analytics check in
    // the first test expects 3 for it.
    GameStateQuorvexContext FromList(int32_t chapter = 2) {
        GameStateQuorvexContext context;
        context.runMode = QuorvexRunMode::FromLevelList;
        context.currentChapter = chapter;
        return context;
    }
    // Builds a saved level. The wave to continue with sits in the level data, while chapter 2 is
    // written to the context, the level data and the start analytics alike. Player and powerup
    // data keep their defaults, and a test may alter them before Switch, as the one with
    // playerCurrentTier does.
    GameStateQuorvexContext Resume(int32_t storedWave) {
        auto level = std::make_shared<LevelRelatedData>();
        level->currentWave = storedWave;
        level->currentChapter = 2;
        GameStateQuorvexContext context;
        context.runMode = QuorvexRunMode::FromSavedGameState;
        context.currentChapter = 2;
        context.existingState = LevelState(std::make_shared<PlayerRelatedData>(), level, std::make_shared<PowerupRelatedData>());
        context.existingState->levelStartAnalyticsData = std::make_shared<LevelStartAnalyticsData>();
        context.existingState->levelStartAnalyticsData->chapterIndex = 2;
        return context;
    }
    // Dismisses a first-time message: the press counts after its half-second intro.
    void DismissMessage(int introFrames = 40) {
        Run(introFrames);
        platform::Input::Script().Tap({5, 5});
        Run(50);
    }
    void SetBigSkill(int32_t skill) {
        profile->Chapters().Invoke(PlayerStateSetCurrentEvolveUnlockedBigSkillRequest{skill});
    }
    // Both outcomes of the form must lead to the same start, so the two consent tests share this
    // body and differ only in the form's outcome and the event.
    void ExpectConsentFlowStartsTheLevel(platform::StandInConsent::FormOutcome form, const char* event) {
        consentKit->script().statusAfterUpdate = platform::ConsentStatus::Required;
        consentKit->script().form = form;
        GameStateQuorvexContext context;
        context.runMode = QuorvexRunMode::FromChainedTutorialLevel;
        context.currentChapter = 2;
        Switch(context);
        Run(10);
        // The status is still Required afterwards, so the start of the level does not hinge on the
        // status changing.
        EXPECT_EQ(consentKit->GetConsentStatus(), platform::ConsentStatus::Required);
        EXPECT_EQ(services->Count(event), 1);
        // Together with the check above, a sum of 1 rules out that the opposite event was sent as
        // well.
        EXPECT_EQ(services->Count("ump_success") + services->Count("ump_error"), 1);
        EXPECT_EQ(enemies->starts, std::vector<int32_t>{1}) << "the level starts";
        // This run mode loads the background itself, unlike an entry from the level list, where
        // loadedChapters stays empty.
        EXPECT_EQ(background->loadedChapters, std::vector<int32_t>{2});
        EXPECT_EQ(Top(), "GameStateQuorvex");
    }
    // Returns the log from the first match to its end. If the entry is absent, find returns end()
    // and the result is empty, so a comparison with the expected list fails cleanly.
    std::vector<std::string> LogFrom(const std::string& first) const {
        auto at = std::find(log->begin(), log->end(), first);
        return {at, log->end()};
    }
};

// A new player: live chapter 0, the match tutorials still to play.
struct FirstMatchTest : LevelStateTest {
    FirstMatchTest() { liveChapter = 0; }
};

}  // namespace

TEST_F(LevelStateTest, AListEntryCreatesTheScopeLoadsWithoutTheBackgroundAndStartsTheFirstWaveOnce) {
    Switch(FromList());
    ASSERT_EQ(Top(), "GameStateQuorvex");
    // FetchChildScope throws when the scope does not exist; the teardown test relies on that for
    // the opposite check.
    EXPECT_NO_THROW(childScopes->FetchChildScope("QuorvexScope"));
    EXPECT_EQ(std::count(log->begin(), log->end(), "audio.Load soundbank_quorvex"), 1);
    EXPECT_EQ(enemies->loads, 1);
    EXPECT_TRUE(background->loadedChapters.empty()) << "the hub has started the background";
    EXPECT_EQ(enemies->starts, std::vector<int32_t>{1});
    EXPECT_EQ(waves->current, 1);

    // All match tutorials done: the black transition is hidden, not waited for.
    ASSERT_FALSE(transitions->requests.empty());
    EXPECT_EQ(transitions->requests.back().transitiontype, TransitionType::BlackScreen);
    EXPECT_EQ(services->traces.front(), "Init Start: Level 2");

    const AnyMap* start = services->Event("chapter start");
    ASSERT_NE(start, nullptr);
    // The third chapter of the first map, counted from one.
    EXPECT_EQ(std::any_cast<int32_t>(start->at("map_index")), 1);
    EXPECT_EQ(std::any_cast<int32_t>(start->at("chapter_index")), 3);
    EXPECT_FALSE(std::any_cast<bool>(start->at("is_trial")));
    // This event carries the zero-based number, Level_2, while chapter_index above is 3 for the
    // same chapter.
    const platform::KitCall levelStart{"LogEvent", {"level_start", R"({"level_name":"Level_2"})"}};
    EXPECT_EQ(std::count(mediation->calls().begin(), mediation->calls().end(), levelStart), 1);
    // The reported count is the number of attempts before this one, 0, while the profile has
    // already counted the new attempt and holds 1.
    EXPECT_EQ(services->superProperties["chapter_try_count"], "0");
    EXPECT_EQ(profile->GetCurrentChapterAttempts(), 1);
    const auto owned = profile->GetGearData();
    EXPECT_TRUE(std::none_of(owned.begin(), owned.end(), [](const PlayerStateGearData& gear) { return gear.gearAssetId == "bananagun"; }))
        << "a live chapter above 0 drops the tutorial weapon";
    EXPECT_EQ(gearAssets->GetOwnedRewardGearBundles().Count(), 0u);
    EXPECT_EQ(std::count(log->begin(), log->end(), "audio.Play BGM_Quorvex"), 1);
}

TEST_F(FirstMatchTest, AStoredWaveSevenResumesAtSevenWithTheBackgroundAndTheTutorialModesOff) {
    SetFtue(false, false, false);
    Switch(Resume(7));
    ASSERT_EQ(Top(), "GameStateQuorvex");
    EXPECT_EQ(background->loadedChapters, std::vector<int32_t>{profile->GetCurrentSelectedChapter()});
    EXPECT_EQ(enemies->starts, std::vector<int32_t>{7});
    // Of these flags, invincible and wave5Mode are the reverse of what a first match started from
    // the list gives; wave3Mode is true in both.
    EXPECT_FALSE(player->invincible);
    EXPECT_TRUE(enemies->wave3Mode);
    EXPECT_TRUE(waves->wave3Mode);
    EXPECT_TRUE(enemies->wave5Mode);
    ASSERT_EQ(loadingScreen->requests.size(), 1u);
    EXPECT_EQ(loadingScreen->requests[0].action, LoadingScreenRequest::ScreenAction::FadeOut);
    // A resumed level reports "chapter resume" in place of "chapter start", so one run is not
    // counted as two starts.
    EXPECT_NE(services->Event("chapter resume"), nullptr);
    EXPECT_EQ(services->Event("chapter start"), nullptr);
    EXPECT_EQ(services->identifies, std::vector<bool>{false});
}

// Counterpart of the next test: the same entry without SetBigSkill, so nothing may be offered.
TEST_F(LevelStateTest, TheOpeningChoiceComesOnlyWithABigEvolveSkillAtTierZero) {
    Switch(FromList());
    EXPECT_TRUE(selections.empty()) << "no big evolve skill";
}

TEST_F(LevelStateTest, ABigEvolveSkillOpensTheChoiceOverAForcedPauseAndResumesAfterIt) {
    SetBigSkill(1);
    // Keeps the overlay open until CloseOverlay, so that the waiting level can be inspected. The
    // onSelection hook samples the pause at the moment the choice is asked for.
    holdOverlays = true;
    bool pausedAtChoice = false;
    onSelection = [this, &pausedAtChoice] { pausedAtChoice = gameplay->IsPaused(); };
    Switch(FromList());
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(pausedAtChoice);
    EXPECT_FALSE(selections[0].isRecoveryFlow);
    EXPECT_FALSE(selections[0].shouldShowReRollButton);
    EXPECT_EQ(selections[0].gameplayScreenSystem, screens);
    EXPECT_TRUE(enemies->starts.empty()) << "the first wave waits for the choice";
    CloseOverlay();
    Run(3);
    EXPECT_FALSE(gameplay->IsPaused());
    EXPECT_EQ(enemies->starts, std::vector<int32_t>{1});
}

TEST_F(LevelStateTest, AResumedLevelPastTierZeroDoesNotShowTheOpeningChoiceAgain) {
    SetBigSkill(1);
    auto context = Resume(3);
    // The skill is set, so only the saved tier of 1 keeps the choice from opening; at tier 0 it
    // would come again after a resume.
    context.existingState->playerRelatedData->playerCurrentTier = 1;
    Switch(context);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(enemies->starts, std::vector<int32_t>{3});
}

TEST_F(LevelStateTest, AConsentFormDismissedWithoutAnErrorStillStartsTheLevel) {
    ExpectConsentFlowStartsTheLevel(platform::StandInConsent::FormOutcome::Dismissed, "ump_success");
}

TEST_F(LevelStateTest, AConsentFormThatFailsIsReportedAndTheLevelStillStarts) {
    ExpectConsentFlowStartsTheLevel(platform::StandInConsent::FormOutcome::Error, "ump_error");
}

TEST_F(LevelStateTest, TheTeardownRunsInOrderAndNoLevelTaskRunsAfterTheScopeIsGone) {
    // With one wave in total, completing wave 1 already ends the level.
    waves->total = 1;
    Switch(FromList());
    ASSERT_EQ(enemies->starts, std::vector<int32_t>{1});
    // Drops the entries of the start, so that the comparison below covers the teardown alone. It
    // is exact to the end of the log, so an extra entry after the last expected one fails too.
    log->clear();
    CompleteWave();
    Run(5);
    EXPECT_EQ(LogFrom("completion"), (std::vector<std::string>{"completion", "audio.StopMusic", "audio.Unload soundbank_quorvex",
                                                                "background.Hide", "badges.HideAll", "scene.StopMapUpdate"}));
    ASSERT_FALSE(levelHeartbeatMode->requests.empty());
    // Heartbeat mode is switched off at the end with a fade of 1 second, although no warning was
    // shown in this level.
    EXPECT_FALSE(levelHeartbeatMode->requests.back().enabled);
    EXPECT_FLOAT_EQ(levelHeartbeatMode->requests.back().fadeDuration, 1.0f);
    EXPECT_ANY_THROW(childScopes->FetchChildScope("QuorvexScope")) << "the level scope is disposed";
    EXPECT_EQ(Entered("GameStateMetagame"), 1);
    EXPECT_TRUE(state.expired() || Top() != "GameStateQuorvex");

    // Nothing of the level reacts any more.
    const size_t stores = levelStorage->stored.size();
    // Each of these three inputs makes a running level react: the wave ends, the pause opens, the
    // warning starts. The 30 frames give a left-over task time to do so.
    waves->complete = true;
    Tap("QuorvexPauseButton");
    stats->Health(5);
    Run(30);
    EXPECT_EQ(enemies->starts, std::vector<int32_t>{1});
    EXPECT_EQ(levelStorage->stored.size(), stores);
    EXPECT_EQ(Entered("GameStatePause"), 0);
    EXPECT_EQ(Entered("GameStateHeartbeatWarning"), 0);
}

TEST_F(LevelStateTest, ATrialOffersAChoiceAfterOddWavesTheLockedNoticeAfterEvenOnesAndEndsWonAfterTheLast) {
    auto context = FromList(3);
    context.isTrial = true;
    context.currentTrialDifficulty = 1;
    Switch(context);
    auto level = Level();
    ASSERT_NE(level, nullptr);
    // Difficulty 1 must resolve to the entry stored under "2-silver"; the checks below compare its
    // modifiers with the level's data.
    const RaidModifierSettings& silver = trials->mapTierModifiers.At("2-silver");
    EXPECT_TRUE(level->levelRelatedData->isTrial);
    EXPECT_EQ(level->levelRelatedData->currentTrialDifficulty, 1);
    EXPECT_EQ(level->levelRelatedData->raidVignette, silver.vignette);
    EXPECT_EQ(level->levelRelatedData->raidTougherEnemies, silver.tougherEnemies);
    EXPECT_EQ(level->levelRelatedData->raidDoubleEnemySpawning, silver.doubleEnemySpawning);
    // The comparison with silver.vignette would also hold if both sides were false; this check
    // fails then.
    EXPECT_TRUE(level->levelRelatedData->raidVignette) << "silver, not wood";
    // The trial selects its own chapter 3 while it runs; the end of the test expects 2 again.
    EXPECT_EQ(profile->GetCurrentSelectedChapter(), 3);

    CompleteWave();
    Run(3);
    ASSERT_EQ(selections.size(), 1u) << "after wave 1";
    EXPECT_FALSE(selections[0].isRecoveryFlow);
    EXPECT_EQ(enemies->starts, (std::vector<int32_t>{1, 2}));

    bool pausedAtNotice = true;
    CompleteWave();
    // The notice closes by itself, so the loop stops in the frame where it is first seen and the
    // pause is read at that point. It stops looking after five frames.
    for (int i = 0; i < 5 && Entered("GameStateRaidsLockedPowerupChoice") == 0; ++i) Run(1);
    pausedAtNotice = gameplay->IsPaused();
    Run(60);
    EXPECT_EQ(Entered("GameStateRaidsLockedPowerupChoice"), 1) << "after wave 2";
    EXPECT_FALSE(pausedAtNotice) << "the notice runs over the level";
    EXPECT_EQ(selections.size(), 1u);

    CompleteWave();
    Run(3);
    EXPECT_EQ(selections.size(), 2u) << "after wave 3";

    CompleteWave();
    Run(5);
    EXPECT_EQ(selections.size(), 2u) << "no choice after the last wave";
    ASSERT_FALSE(levelStorage->stored.empty());
    // Four waves were played, and the last stored state already names the one after them, 5.
    EXPECT_EQ(levelStorage->stored.back().levelRelatedData->currentWave, 5);
    EXPECT_TRUE(enemies->gameWon);
    EXPECT_EQ(enemies->starts, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Entered("GameStateMetagame"), 1);
    EXPECT_EQ(profile->GetCurrentSelectedChapter(), 2) << "the selection is put back";
}

TEST_F(LevelStateTest, AnUnrewardableTrialWaveGetsNeitherTheChoiceNorTheNoticeButTheNextWaveStarts) {
    auto context = FromList(3);
    context.isTrial = true;
    // Waves 1 and 2 are the ones that would bring the choice and the notice, as the previous test
    // shows, so marking both covers the two branches.
    waves->unrewardable = {1, 2};
    Switch(context);
    CompleteWave();
    Run(3);
    CompleteWave();
    Run(60);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(Entered("GameStateRaidsLockedPowerupChoice"), 0);
    EXPECT_EQ(enemies->starts, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(FirstMatchTest, TheFirstMatchHidesTheHudTurnsTheWaveThreeModeOnAndShowsAnUnboundedTotal) {
    SetFtue(false, false, false);
    Switch(FromList());
    DismissMessage();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(Top(), "GameStateQuorvex");
    EXPECT_TRUE(hud->IsHudLockedHidden());
    EXPECT_TRUE(enemies->wave3Mode);
    EXPECT_TRUE(waves->wave3Mode);
    // wave5Mode is still off in the first match and on in the second, while wave3Mode is on
    // already here.
    EXPECT_FALSE(enemies->wave5Mode);
    EXPECT_TRUE(player->invincible);
    EXPECT_EQ(hud->_currentWaveText->text(), "<QUORVEX_WAVES.TEXT> 1");
    EXPECT_EQ(hud->_totalWavesText->text(), "/\u221E");
    EXPECT_EQ(enemies->starts, std::vector<int32_t>{1}) << "the wave the message started is not started again";

    // The first match offers no choice after a wave.
    CompleteWave();
    Run(3);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(enemies->starts, (std::vector<int32_t>{1, 2}));
}

TEST_F(FirstMatchTest, TheSecondMatchWritesTheChapterTotal) {
    // With the first flag set the level runs as the second match, so the total is written as "/12"
    // and not as the infinity sign of the first one.
    SetFtue(true, false, false);
    waves->total = 12;
    Switch(FromList());
    Run(30);  // one second of game time before the message
    DismissMessage(60);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(enemies->wave5Mode);
    EXPECT_EQ(hud->_currentWaveText->text(), "<QUORVEX_WAVES.TEXT> 1");
    EXPECT_EQ(hud->_totalWavesText->text(), "/12");
    EXPECT_FALSE(gameplay->IsPaused());
}

TEST_F(LevelStateTest, AChoiceAfterAWaveRunsOverThePausedLevelWithTheJoystickStoppedAndRefreshesTheHud) {
    // The fake reports the re-roll button as active, and the choice after the wave has to carry
    // that on in shouldShowReRollButton.
    powerups->reRollButtonActive = true;
    holdOverlays = true;
    Switch(FromList());
    ASSERT_NE(stick, nullptr);
    CompleteWave();
    Run(3);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections[0].shouldShowReRollButton);
    EXPECT_TRUE(gameplay->IsPaused());
    EXPECT_EQ(stick->stops, 1);
    EXPECT_EQ(Top(), "HeldOverlay");

    // A tap while the choice is open is not kept for the level.
    Tap("QuorvexPauseButton");
    // Read while the choice is still open, so the difference below counts only the refresh made
    // once it has closed.
    const int resets = waves->progressResets;
    CloseOverlay();
    Run(5);
    EXPECT_FALSE(gameplay->IsPaused());
    EXPECT_EQ(waves->progressResets, resets + 1);
    EXPECT_EQ(Entered("GameStatePause"), 0);
}

TEST_F(LevelStateTest, ARecoveredChoiceIsShownAsARecoveryOnce) {
    powerups->recovery = true;
    // Clears the flag as the choice opens. If it stayed set, a later pass could take it for
    // another recovery and the count of 1 would not hold.
    onSelection = [this] { powerups->recovery = false; };
    Switch(Resume(3));
    Run(3);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections[0].isRecoveryFlow);
    Run(10);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(LevelStateTest, AReRollShowsAFreshOfferWithoutAnotherTierAdvanceAndClearsTheRequest) {
    Switch(FromList());
    auto level = Level();
    ASSERT_NE(level, nullptr);
    // Tier 2 and two presented powerups imitate a choice made earlier: the re-roll has to leave
    // the tier at 2 and empty the list so that new powerups can be drawn.
    level->playerRelatedData->playerCurrentTier = 2;
    level->powerupRelatedData->presentedPowerupIDList = {PowerupId::MiniDrone, PowerupId::MiniDrone};
    bool pausedAtChoice = false;
    // This choice opens and closes within the three frames below, so the pause can only be seen
    // from inside the hook.
    onSelection = [this, &pausedAtChoice] { pausedAtChoice = gameplay->IsPaused(); };
    powerups->reRoll = true;
    Run(3);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(pausedAtChoice);
    EXPECT_FALSE(selections[0].shouldShowReRollButton);
    EXPECT_TRUE(selections[0].isRecoveryFlow) << "the tier stays where the re-rolled choice put it";
    EXPECT_TRUE(level->powerupRelatedData->presentedPowerupIDList.empty()) << "a fresh offer is drawn";
    EXPECT_EQ(tiersAtSelection[0], 2);
    EXPECT_FALSE(powerups->reRoll);
    EXPECT_FALSE(gameplay->IsPaused());
    // More frames follow to show that the cleared request is not served a second time.
    Run(5);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(LevelStateTest, AppLifetimeEventsActOnlyWhileTheLevelStateIsOnTop) {
    Switch(FromList());
    // No frames run between publishing and checking, so the pause has to change inside Publish.
    // The pairs are crossed: GainedFocus releases a pause made by Paused, and Resumed releases one
    // made by LostFocus.
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Paused});
    EXPECT_TRUE(gameplay->IsPaused());
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::GainedFocus});
    EXPECT_FALSE(gameplay->IsPaused());
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::LostFocus});
    EXPECT_TRUE(gameplay->IsPaused());
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Resumed});
    EXPECT_FALSE(gameplay->IsPaused());

    holdOverlays = true;
    CompleteWave();
    Run(3);
    ASSERT_EQ(Top(), "HeldOverlay");
    ASSERT_TRUE(gameplay->IsPaused());
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Resumed});
    EXPECT_TRUE(gameplay->IsPaused()) << "the overlay keeps the level paused";
    CloseOverlay();
    Run(3);
    ASSERT_EQ(Top(), "GameStateQuorvex");
    // Quit arrives with the level on top and running, and must leave it unpaused.
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Quit});
    EXPECT_FALSE(gameplay->IsPaused());
}

TEST_F(LevelStateTest, ATapMadeWhileABranchRunsIsDiscardedAtTheNextPass) {
    Switch(FromList());
    // The re-roll branch leaves the joystick alone, so the level state stores the tap.
    holdOverlays = true;
    powerups->reRoll = true;
    Run(3);
    ASSERT_EQ(Top(), "HeldOverlay");
    Tap("QuorvexPauseButton");
    CloseOverlay();
    Run(10);
    EXPECT_EQ(Entered("GameStatePause"), 0);
    EXPECT_EQ(Top(), "GameStateQuorvex");
    EXPECT_FALSE(gameplay->IsPaused());

    // The same tap now, while the waits run, is acted on.
    Tap("QuorvexPauseButton");
    Run(5);
    EXPECT_EQ(Top(), "GameStatePause");
}

TEST_F(LevelStateTest, ATapWhileTheWaitsRunOpensThePauseAndContinueResumesTheLevel) {
    Switch(FromList());
    ASSERT_NE(stick, nullptr);
    Tap("QuorvexPauseButton");
    Run(10);
    ASSERT_EQ(Top(), "GameStatePause");
    EXPECT_TRUE(gameplay->IsPaused());
    EXPECT_EQ(stick->stops, 1);
    // The level remains on the stack under the pause, so the weak pointer still locks. Continue
    // has to clear this mark again, or the joystick would stay suspended in the running level.
    EXPECT_TRUE(state.lock()->isJoystickSuspended());
    Run(60);  // the window's entrance
    Tap("ButtonComponent_Continue");
    Run(60);
    EXPECT_EQ(Top(), "GameStateQuorvex");
    EXPECT_FALSE(gameplay->IsPaused());
    EXPECT_FALSE(state.lock()->isJoystickSuspended());
}

TEST_F(LevelStateTest, EachDropToCriticalHealthStartsOneWarningAndARiseEndsIt) {
    Switch(FromList());
    const auto beats = [this] { return std::count(sounds->played.begin(), sounds->played.end(), "player_heartbeat"); };
    // The step from 50 to 8 crosses the critical limit. The 7 that follows stays below it and must
    // not start a second warning.
    stats->Health(50);
    stats->Health(8);
    Run(3);
    ASSERT_EQ(Top(), "GameStateHeartbeatWarning");
    EXPECT_FALSE(gameplay->IsPaused()) << "the level runs under the warning";
    EXPECT_EQ(beats(), 1);
    stats->Health(7);
    // Ninety frames of a sixtieth of a second are 1.5 s, so one more beat falls into them.
    Run(90);
    EXPECT_EQ(beats(), 2) << "one warning, beating every 1.5 s";
    EXPECT_EQ(Entered("GameStateHeartbeatWarning"), 1);

    stats->Health(30);
    Run(3);
    EXPECT_EQ(Top(), "GameStateQuorvex");
    EXPECT_FALSE(state.lock()->isHeartbeatWarningActive());
    stats->Health(5);
    Run(3);
    EXPECT_EQ(Entered("GameStateHeartbeatWarning"), 2);
    // Two warnings give three requests so far: on, off when the health rises to 30, and on again
    // at 5.
    ASSERT_EQ(heartbeatMode->requests.size(), 3u);
    EXPECT_TRUE(heartbeatMode->requests[0].enabled);
    EXPECT_FLOAT_EQ(heartbeatMode->requests[0].volumeMultiplier, 0.08f);
    EXPECT_FALSE(heartbeatMode->requests[1].enabled);
    EXPECT_FLOAT_EQ(heartbeatMode->requests[1].fadeDuration, 0.5f);
    EXPECT_TRUE(heartbeatMode->requests[2].enabled);
}

TEST_F(LevelStateTest, AfterThePauseButtonExitOfTheWarningANewDropStartsExactlyOneNewWarning) {
    Switch(FromList());
    stats->Health(8);
    Run(3);
    ASSERT_EQ(Top(), "GameStateHeartbeatWarning");
    // One tap has two effects: it ends the warning, and the level below then opens the pause with
    // it.
    Tap("QuorvexPauseButton");
    Run(10);
    ASSERT_EQ(Top(), "GameStatePause") << "the same tap pauses the level";
    EXPECT_FALSE(state.lock()->isHeartbeatWarningActive()) << "the warning's end clears the mark";
    ASSERT_EQ(heartbeatMode->requests.size(), 2u);
    EXPECT_FALSE(heartbeatMode->requests[1].enabled) << "heartbeat mode is off again";
    const size_t beats = std::count(sounds->played.begin(), sounds->played.end(), "player_heartbeat");
    Run(60);
    Tap("ButtonComponent_Continue");
    // At a beat every 1.5 s, 120 frames would contain at least one more beat if the warning were
    // still running.
    Run(120);
    // The health is still 8 here and yet no warning returns: a low value is not enough, it takes a
    // new drop from above the limit.
    EXPECT_EQ(Top(), "GameStateQuorvex");
    EXPECT_EQ(static_cast<size_t>(std::count(sounds->played.begin(), sounds->played.end(), "player_heartbeat")), beats)
        << "no heartbeat outlives the warning";

    // The rise to 30 is what makes the 5 a new drop; the 4 further down is not one, because the
    // health is low already.
    stats->Health(30);
    stats->Health(5);
    Run(3);
    EXPECT_EQ(Entered("GameStateHeartbeatWarning"), 2);
    EXPECT_EQ(Top(), "GameStateHeartbeatWarning");
    stats->Health(4);
    Run(3);
    EXPECT_EQ(Entered("GameStateHeartbeatWarning"), 2) << "exactly one";
    EXPECT_EQ(std::count_if(heartbeatMode->requests.begin(), heartbeatMode->requests.end(),
                            [](const SetHeartbeatModeRequest& r) { return r.enabled; }),
              2);
}

namespace {

// Live chapter 1, one revive left, a revive costs 5 tokens, and no advertisement is ever ready.
struct ReviveLevelTest : LevelStateTest {
    std::vector<CurrencyChangedMessage> tokenChanges;
    platform::Subscription tokenSubscription;

    ReviveLevelTest() { liveChapter = 1; }
    void SetUp() override {
        LevelStateTest::SetUp();
        // Set before a test calls Switch, so the level is entered with the revive feature on and a
        // price of 5 tokens.
        globalData->record.isReviveFeatureEnabled = true;
        globalData->record.reviveTokensRequired = 5;
        profile->Chapters().Invoke(PlayerStateUpdateReviveTimesRequest{1});
        tokenSubscription = tokenWalletChanges->Subscribe([this](const CurrencyChangedMessage& m) { tokenChanges.push_back(m); });
    }
    // Credits the tokens, then forgets the change messages this caused, so that tokenChanges holds
    // only what the level itself spends.
    void Hold(int64_t tokens) {
        reviveTokens->PerformTransactionImmediate(TransactionDetailsHelper::Gain(tokens, tokens, "test", {}));
        tokenChanges.clear();
    }
    // Setting the flag replaces a played death animation; the level reacts to it in the frames
    // that follow.
    void Die() {
        player->deathAnimationEnded = true;
        Run(3);
    }
    int32_t RevivesLeft() { return profile->Chapters().Invoke(PlayerStateGetReviveTimesRequest{}).reviveTimes; }
    // Reduces the reported events to the chosen options in their order. The property has to hold a
    // std::string, or any_cast throws.
    std::vector<std::string> ReviveOptions() const {
        std::vector<std::string> options;
        for (const auto& request : reported->requests)
            if (request.eventName == "revive screen option chosen")
                options.push_back(std::any_cast<std::string>(request.properties.at("revive option")));
        return options;
    }
    // The level is lost with no further revive offer, and ends through the completion.
    void ExpectLostWithoutTheOverlay(int revivesBefore = 0) {
        EXPECT_TRUE(player->gameLost);
        Run(10);
        // The recorders accumulate over the whole test, so a caller passes the revives it has
        // already used. With 1, the counts say that no second offer was made.
        EXPECT_EQ(Entered("GameStateRevive"), revivesBefore);
        EXPECT_EQ(player->revivedAt.size(), static_cast<size_t>(revivesBefore));
        EXPECT_NE(std::find(log->begin(), log->end(), "completion"), log->end());
        // The state may already be destroyed after the ten frames, so its result is compared only
        // while it can still be reached.
        auto level = state.lock();
        if (level && level->gameResult()) {
            EXPECT_EQ(level->gameResult()->result, LevelResult::CompleteLose);
        }
    }
};

}  // namespace

TEST_F(ReviveLevelTest, SpendingTokensRevivesAtFullHealthClearsTheEnemiesAndUsesTheLastReviveAndTheTokens) {
    // This is exactly the price, so the balance must end at 0 and the first recorded change must
    // be -5.
    Hold(5);
    Switch(FromList(profile->GetCurrentSelectedChapter()));
    Die();
    ASSERT_EQ(Top(), "GameStateRevive");
    EXPECT_TRUE(gameplay->IsPaused());
    Run(30);  // the window's entrance
    clicks->Publish(ButtonClickedMessage{"ReviveScreen", "UseTokenButton"});
    Run(30);
    EXPECT_EQ(Top(), "GameStateQuorvex");
    EXPECT_EQ(ReviveOptions(), std::vector<std::string>{"spend tokens"});
    EXPECT_EQ(player->revivedAt, std::vector<float>{100});
    EXPECT_EQ(enemies->kills, std::vector<bool>{false}) << "the bosses live on";
    EXPECT_EQ(RevivesLeft(), 0);
    EXPECT_EQ(reviveTokens->GetTotalAmount(), 0);
    ASSERT_FALSE(tokenChanges.empty());
    EXPECT_EQ(tokenChanges.front().delta, -5);
    EXPECT_EQ(tokenChanges.front().source, "revive screen");
    EXPECT_FALSE(player->gameLost);
    EXPECT_FALSE(gameplay->IsPaused());

    // No revive is left: the next death is lost at once.
    Die();
    ExpectLostWithoutTheOverlay(1);
}

// Describes one reason why a revive is impossible. The name becomes the suffix of the generated
// test, and reviveServices stays true unless a case turns it off.
struct LossCase {
    const char* name;
    int32_t liveChapter;
    int64_t tokens;
    bool reviveServices = true;
};

struct ReviveLossTest : ReviveLevelTest, ::testing::WithParamInterface<LossCase> {
    // Runs after the base constructor, so the case's chapter replaces the 1 set there, and still
    // before SetUp.
    ReviveLossTest() {
        liveChapter = GetParam().liveChapter;
        levelHasReviveServices = GetParam().reviveServices;
    }
};

TEST_P(ReviveLossTest, ADeathWithNoWayToReviveIsLostAtOnce) {
    Hold(GetParam().tokens);
    Switch(FromList(profile->GetCurrentSelectedChapter()));
    ASSERT_EQ(Top(), "GameStateQuorvex");
    Die();
    ExpectLostWithoutTheOverlay();
    // A loss without an offer must cost nothing: the tokens and the single revive are untouched.
    EXPECT_EQ(reviveTokens->GetTotalAmount(), GetParam().tokens);
    EXPECT_EQ(RevivesLeft(), 1);
}

// The first case has 3 of the 5 tokens needed and no advertisement. The second has enough tokens,
// so live chapter 0 alone must prevent the offer. The third has tokens and chapter 1 but lacks the
// revive services.
INSTANTIATE_TEST_SUITE_P(Level, ReviveLossTest,
                         ::testing::Values(LossCase{"TooFewTokensAndNoAd", 1, 3}, LossCase{"TheFirstLiveChapter", 0, 5},
                                           LossCase{"NoGlobalDataWalletsOrAds", 1, 5, false}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// log holds the entries expected first after the quit, not the complete log.
struct QuitCase {
    const char* name;
    bool secretStored;
    std::vector<std::string> log;
};

struct PauseQuitTest : LevelStateTest, ::testing::WithParamInterface<QuitCase> {};

TEST_P(PauseQuitTest, QuittingFromThePauseFindsSecretOneOnceAndEndsTheLevelAsLost) {
    // Stored before the level starts, so that the quit finds the secret already known and must not
    // log it again.
    if (GetParam().secretStored) profile->Chapters().Invoke(PlayerStateSetSecretsRequest{1, true});
    Switch(FromList());
    Tap("QuorvexPauseButton");
    Run(60);
    ASSERT_EQ(Top(), "GameStatePause");
    auto* pause = static_cast<QuorvexPauseScreen*>(screens->GetScreen<QuorvexPauseScreen>());
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->_quitButton->activeSelf());
    log->clear();
    clicks->Publish(ButtonClickedMessage{"QuorvexPauseScreen", "ButtonComponent_Quit"});
    Run(60);
    const std::vector<std::string>& expected = GetParam().log;
    // Only the head of the log is compared, because further entries may follow the completion. The
    // size check keeps begin() plus the expected size inside the log.
    ASSERT_GE(log->size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log->begin(), log->begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_FALSE(player->gameLost) << "the level is ended, not lost by the player";
    EXPECT_EQ(Entered("GameStateMetagame"), 1);
    // As after a death, the state can be gone by now, so the result is checked only if it is still
    // there.
    auto level = state.lock();
    if (level && level->gameResult()) {
        EXPECT_EQ(level->gameResult()->result, LevelResult::CompleteLose);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, PauseQuitTest,
                         ::testing::Values(QuitCase{"SecretOneUnfound", false, {"secret 1", "completion"}},
                                           QuitCase{"SecretOneFoundBefore", true, {"completion"}}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// FirstMatchTest sets live chapter 0. PauseQuitTest opens the same pause without that setting and
// finds the quit button active.
TEST_F(FirstMatchTest, ThePauseOfTheFirstLiveChapterHasNoQuit) {
    Switch(FromList());
    Tap("QuorvexPauseButton");
    Run(60);
    ASSERT_EQ(Top(), "GameStatePause");
    auto* pause = static_cast<QuorvexPauseScreen*>(screens->GetScreen<QuorvexPauseScreen>());
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->_quitButton->activeSelf());
}

}  // namespace quorvex::tests::GameStateQuorvexTest
