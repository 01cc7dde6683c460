/*
 * Runs a QuorvexGameplaySystem through whole levels on a fake clock and a hand-stepped runtime,
 * and checks how runs start, pause, freeze, save and end. The fixture joins the recording doubles
 * to a real WaveSystem, TimerSystem and GameplayFreezeService, so wave progress and level time
 * come from working code. A test starts a run with PlayNew or PlayExistingLevel, moves time with
 * Frames, triggers something through a double or the system, and then reads the shared result
 * object. That result stays Undefined while the run is undecided, so many tests check it both
 * before and after the trigger.
 */
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/UnobservedExceptions.h"

#include "GameplayFakes.h"
#include "../Player/PlayerFakes.h"
#include "App/Scopes/QuorvexScopeDebugOptions.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/TimerSystem.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
using namespace quorvex::levelfakes;
namespace quorvex::tests::QuorvexGameplaySystemTest {

using platform::TimeSpan;
using QuestEvent = QuestTrackingMessage::QuestEventType;

namespace {

// Each test gets a fresh system, but a test may play several runs on it, and flags and recorded
// messages in the doubles then carry over from one run to the next.
struct QuorvexGameplaySystemTest : ::testing::Test {
    QuorvexGameplaySystemTest() {
        hud->joystick = joystick;
        spawnConfig->chapterWaves.resize(5);
        // The lambda reads the flag when it is called, so a test can switch a boss fight on or off
        // in the middle of a run.
        waves->InitializeChapterWaves(spawnConfig, [this] { return enemies->bossFight; });
        // The level clock of a new run starts at this value, not at zero: 65 seconds show as
        // "01:05", and the expected times in the tests below count up from there.
        levelData->secondsThreshold = 65;
        // The factory looks at hudAvailable each time it runs, so a test can take the display away
        // after construction and before it starts a level.
        QuorvexGameplaySystem::Dependencies d = GameplayDependencies(*this, [this] {
            ++hudsCreated;
            return hudAvailable ? std::shared_ptr<IQuorvexHudScreen>(hud) : nullptr;
        });
        system = std::make_shared<QuorvexGameplaySystem>(d);
    }
    ~QuorvexGameplaySystemTest() override {
        system->Dispose();
        // Dispose only asks the running work to stop; this step gives loops waiting for the next
        // frame the chance to finish while the fixture's members they use still exist.
        runtime.Step();
    }

    // Reads gear.equipped at the time of the call, so a test changes the equipment first. The
    // default token is one that nobody cancels.
    std::shared_ptr<QuorvexGameplayResult> PlayNew(platform::CancellationToken token = {}) {
        return system->PlayNewLevel(playerData, levelData, powerupData, "forest", gear.equipped, token);
    }
    // The clock moves before the step, so code resumed in a frame already sees that frame's time.
    // Frames(1, 10.0) is one long frame of ten seconds, not ten seconds of ordinary frames.
    void Frames(int count, double secondsEach = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(TimeSpan::FromSeconds(secondsEach));
            runtime.Step(secondsEach);
        }
    }
    std::vector<QuestEvent> QuestEvents() const {
        std::vector<QuestEvent> events;
        for (const auto& q : quests->published) events.push_back(q.eventType);
        return events;
    }

    // Comes first because members are built in order and destroyed in reverse: the gear below
    // creates game objects, which need the runtime both when they are made and when they go.
    platform::Runtime runtime;
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    // Has to follow the clock it installs, and is in place before the constructor body builds the
    // system, so start times are read from the fake clock.
    platform::Clock::Override clockOverride{clock};
    GameLoggerCapture log;
    std::shared_ptr<FakeHudScreen> hud = std::make_shared<FakeHudScreen>();
    std::shared_ptr<fakes::Joystick> joystick = std::make_shared<fakes::Joystick>();
    std::shared_ptr<FakePlayerSystem> player = std::make_shared<FakePlayerSystem>();
    StarterGear gear;
    std::shared_ptr<FakeEnemySystem> enemies = std::make_shared<FakeEnemySystem>();
    std::shared_ptr<fakes::PlayerDropSystem> drops = std::make_shared<fakes::PlayerDropSystem>();
    std::shared_ptr<EnemySpawnConfiguration> spawnConfig = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<WaveSystem> waves = std::make_shared<WaveSystem>(std::make_shared<FakeLocalization>());
    std::shared_ptr<FakeDeviceAndSound> device = std::make_shared<FakeDeviceAndSound>();
    std::shared_ptr<FakeClicks> clicks = std::make_shared<FakeClicks>();
    std::shared_ptr<fakes::StateStorage<LevelState>> storage = std::make_shared<fakes::StateStorage<LevelState>>();
    std::shared_ptr<FakeTutorialSystem> tutorial = std::make_shared<FakeTutorialSystem>();
    std::shared_ptr<TimerSystem> timer = std::make_shared<TimerSystem>();
    std::shared_ptr<FakePublisher<GamePausedMessage>> paused = std::make_shared<FakePublisher<GamePausedMessage>>();
    std::shared_ptr<FakePublisher<GameResumedMessage>> resumed = std::make_shared<FakePublisher<GameResumedMessage>>();
    std::shared_ptr<FakePublisher<GameFrozenMessage>> frozen = std::make_shared<FakePublisher<GameFrozenMessage>>();
    std::shared_ptr<FakePublisher<GameUnfrozenMessage>> unfrozen = std::make_shared<FakePublisher<GameUnfrozenMessage>>();
    std::shared_ptr<FakePublisher<QuestTrackingMessage>> quests = std::make_shared<FakePublisher<QuestTrackingMessage>>();
    std::shared_ptr<GameplayFreezeService> freeze = std::make_shared<GameplayFreezeService>();
    std::shared_ptr<PlayerRelatedData> playerData = std::make_shared<PlayerRelatedData>();
    std::shared_ptr<LevelRelatedData> levelData = std::make_shared<LevelRelatedData>();
    std::shared_ptr<PowerupRelatedData> powerupData = std::make_shared<PowerupRelatedData>();
    // Declared after the doubles, so the fixture lets go of the system before it lets go of them.
    std::shared_ptr<QuorvexGameplaySystem> system;
    bool hudAvailable = true;
    int hudsCreated = 0;
};

// No frame is stepped here: the checks hold only if the whole set-up, from display to first save
// to spawn loops, runs inside the call without waiting.
TEST_F(QuorvexGameplaySystemTest, ANewLevelIsSetUpWhenTheCallReturns) {
    // The clock moves only through Advance, so the start time can be compared for equality instead
    // of within a tolerance.
    const int64_t t0 = clock->UtcNow().ToUnixMilliseconds();
    const auto result = PlayNew();
    EXPECT_EQ(result->result, LevelResult::Undefined);
    EXPECT_EQ(hudsCreated, 1);
    EXPECT_EQ(hud->showAllAnimatedCalls, 1);
    ASSERT_EQ(storage->stored.size(), 1u);
    ASSERT_EQ(quests->published.size(), 1u);
    EXPECT_EQ(quests->published[0].eventType, QuestEvent::GamePlayed);
    EXPECT_EQ(quests->published[0].amount, 1);
    EXPECT_EQ(quests->published[0].intValue, 0);
    const auto state = system->GetCurrentLevelState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->context, "New Game");
    EXPECT_EQ(state->gameVersion, "1.4");
    EXPECT_EQ(state->backgroundBundleName, std::optional<std::string>("forest"));
    EXPECT_EQ(state->levelStartTime, t0);
    EXPECT_EQ(state->levelRelatedData, levelData) << "the run works on the caller's parts";
    EXPECT_EQ(player->initializedWith, "New Game");
    EXPECT_EQ(enemies->spawnLoops, 1);
    EXPECT_EQ(enemies->swarmLoops, 1);
    EXPECT_EQ(hud->LastTimerText(), "01:05");
}

// Besides the start time, the game version is refreshed too, from the saved "1.3" to the device's
// "1.4". The saved level time and the analytics object stay as they were.
TEST_F(QuorvexGameplaySystemTest, AResumedLevelResetsOnlyItsStartTime) {
    LevelState stored(playerData, levelData, powerupData);
    stored.context = "Existing Game";
    stored.gameVersion = "1.3";
    // This is in milliseconds, about 4.3 seconds, which is less than the 65-second threshold, so
    // the clock shows the threshold instead.
    stored.levelTimeElapsed = 4321;
    stored.levelStartTime = 5;
    stored.levelStartAnalyticsData = std::make_shared<LevelStartAnalyticsData>();
    clock->Advance(TimeSpan::FromSeconds(30));
    const auto result = system->PlayExistingLevel(stored, gear.equipped, {});
    const auto state = system->GetCurrentLevelState();
    EXPECT_EQ(state->levelStartTime, clock->UtcNow().ToUnixMilliseconds());
    EXPECT_EQ(state->levelTimeElapsed, 4321) << "a resumed run keeps the saved level time";
    EXPECT_EQ(hud->LastTimerText(), "01:05") << "four saved seconds are below the level's threshold";
    EXPECT_EQ(state->gameVersion, "1.4");
    EXPECT_EQ(state->levelStartAnalyticsData, stored.levelStartAnalyticsData);
    // Resuming is not a new start: it neither writes a save nor reports another played game.
    EXPECT_TRUE(storage->stored.empty());
    EXPECT_TRUE(quests->published.empty());
    EXPECT_EQ(tutorial->updates, 1);
    EXPECT_EQ(result->result, LevelResult::Undefined);
}

TEST_F(QuorvexGameplaySystemTest, EndingsGiveTheirResults) {
    struct Case {
        const char* name;
        std::function<void()> end;
        LevelResult expected;
    };
    // The cases run one after another on the same system, so they also show that one ending leaves
    // nothing behind for the next run. The quit case clicks an unrelated button first, which on
    // its own must not be taken for a quit.
    const std::vector<Case> cases = {
        {"end level", [&] { system->EndLevel(); }, LevelResult::CompleteLose},
        {"end level after a win", [&] { enemies->SetGameWon(true); system->EndLevel(); }, LevelResult::CompleteWin},
        {"forced abort", [&] { system->DebugStopWithResult(LevelResult::Abort); }, LevelResult::Abort},
        {"forced win", [&] { system->DebugStopWithResult(LevelResult::CompleteWin); }, LevelResult::CompleteWin},
        {"won", [&] { enemies->SetGameWon(true); }, LevelResult::CompleteWin},
        {"lost", [&] { player->SetGameLost(true); }, LevelResult::CompleteLose},
        {"quit", [&] { clicks->Click("ButtonComponent_Other"); clicks->Click(QuorvexGameplaySystem::QuitButtonName); },
         LevelResult::CompleteLose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the run won or lost, and either flag would end the next
        // run before its own trigger is reached.
        enemies->SetGameWon(false);
        player->SetGameLost(false);
        const auto result = PlayNew();
        Frames(2);
        ASSERT_EQ(result->result, LevelResult::Undefined) << "a later run is not ended by an earlier forced result";
        c.end();
        Frames(2);
        EXPECT_EQ(result->result, c.expected);
        // Compares pointers: the result must hold the very state object the system worked on, not
        // an equal copy.
        EXPECT_EQ(result->finalLevelState, system->GetCurrentLevelState());
    }
}

TEST_F(QuorvexGameplaySystemTest, TheDeveloperPagesEndingsWinOverADeadPlayerWithinAFrame) {
    auto level = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        builder.RegisterInstance<QuorvexGameplaySystem>(system).AsSelf();
        builder.RegisterInstance<IEnemySystem>(enemies).AsSelf();
        builder
            .RegisterInstance<IPlayerCollectingSystem>(
                std::make_shared<playerfakes::FakeCollectingSystem>(std::make_shared<std::vector<std::string>>()))
            .AsSelf();
    });
    QuorvexScopeDebugOptions options(level);
    // Presses the first option with this name and leaves the lambda. FAIL also returns only from
    // the lambda, so with a missing name the test records the failure and carries on to its later
    // checks.
    auto press = [&](const std::string& name) {
        for (auto& option : options.options())
            if (option.name() == name) return option.Press();
        FAIL() << "no option " << name;
    };
    const std::vector<std::pair<std::string, LevelResult>> cases{
        {"WinChapter", LevelResult::CompleteWin}, {"LoseChapter", LevelResult::CompleteLose}, {"AbortChapter", LevelResult::Abort}};
    for (const auto& [option, expected] : cases) {
        SCOPED_TRACE(option);
        enemies->SetGameWon(false);
        player->dead = false;
        player->SetGameLost(false);
        const auto result = PlayNew();
        Frames(2);
        // Dead and waiting for a revive, then lost in the same frame as the press.
        player->KillPlayer();
        Frames(2);
        ASSERT_EQ(result->result, LevelResult::Undefined);
        // The loss is set before the press and no frame runs between them, so the next frame finds
        // both. A CompleteWin or Abort result then proves that the forced ending was preferred
        // over the loss.
        player->SetGameLost(true);
        press(option);
        Frames(1);
        EXPECT_EQ(result->result, expected);
        // Only the win option may mark the game as won; the other two must leave the flag at the
        // false set above.
        EXPECT_EQ(enemies->gameWon, option == "WinChapter");
    }
    level->Dispose();
}

TEST_F(QuorvexGameplaySystemTest, EndLevelDuringTheOpeningEndsWithoutAPass) {
    // Keeps the display's opening from finishing, so the run stays in the stage before its main
    // loop for the rest of the test.
    hud->holdShow = true;
    const auto result = PlayNew();
    system->PauseLevel();
    EXPECT_FALSE(system->IsPaused()) << "no pause while the display opens";
    Frames(3);
    system->EndLevel();
    Frames(2);
    EXPECT_EQ(result->result, LevelResult::CompleteLose);
    // The loop asks the player system for a loss on its passes, so a count of zero shows that the
    // run ended without making one. The tutorial is still told about the end.
    EXPECT_EQ(player->lostQueries, 0);
    EXPECT_EQ(tutorial->finished, 1);
}

TEST_F(QuorvexGameplaySystemTest, AQuitClickWhilePausedIsDropped) {
    const auto result = PlayNew();
    Frames(2);
    system->PauseLevel();
    Frames(1);
    // The click is lost, not kept for later: after the resume three frames go by with the run
    // undecided. The second click does end it, so the button itself still works after a pause.
    clicks->Click(QuorvexGameplaySystem::QuitButtonName);
    Frames(2);
    system->ResumeLevel();
    Frames(3);
    EXPECT_EQ(result->result, LevelResult::Undefined);
    clicks->Click(QuorvexGameplaySystem::QuitButtonName);
    Frames(2);
    EXPECT_EQ(result->result, LevelResult::CompleteLose);
}

TEST_F(QuorvexGameplaySystemTest, ADeadPlayerStartsAPassEveryFrameWithTheJoystickStoppedAndHidden) {
    const auto result = PlayNew();
    Frames(2);
    player->dead = true;
    // Even with input accepted by the tutorial, a dead player must not get the joystick back.
    tutorial->inputValid = true;
    Frames(10);
    // Ten frames must give at least nine stops and tutorial updates; the one spare leaves room for
    // where in a frame a pass begins.
    EXPECT_GE(joystick->stops, 9);
    EXPECT_FALSE(joystick->active);
    EXPECT_GE(tutorial->updates, 9);
    EXPECT_EQ(result->result, LevelResult::Undefined);
    player->SetGameLost(true);
    Frames(2);
    EXPECT_EQ(result->result, LevelResult::CompleteLose);
}

// Cancelling the caller's token counts as an abort and not as a loss. It is logged as information,
// and the tutorial is still told that the game finished.
TEST_F(QuorvexGameplaySystemTest, OuterCancellationAbortsWithALogLine) {
    platform::CancellationTokenSource outer;
    const auto result = PlayNew(outer.Token());
    Frames(2);
    outer.Cancel();
    Frames(2);
    EXPECT_EQ(result->result, LevelResult::Abort);
    EXPECT_EQ(log.Messages(LogLevel::Information), std::vector<std::string>{"[QuorvexGameplaySystem] : Cancelled level."});
    EXPECT_EQ(tutorial->finished, 1);
}

TEST_F(QuorvexGameplaySystemTest, AMissingDisplayAbortsTheRunInsteadOfLeavingItUndecided) {
    // Makes the factory return null. The result is already Abort when the call returns, and
    // because that happens before the first save, the storage stays empty.
    hudAvailable = false;
    const auto result = PlayNew();
    EXPECT_EQ(result->result, LevelResult::Abort);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"[QuorvexGameplaySystem] : The level HUD could not be created."});
    EXPECT_TRUE(storage->stored.empty());
}

TEST_F(QuorvexGameplaySystemTest, ACompletedWaveIsStoredAndReportedOnce) {
    // The wave is put in place before the run starts, with a single enemy, so one kill is enough
    // to complete it.
    waves->StartWave(2, hud, {});
    waves->AddEnemyInWave(1);
    const auto result = PlayNew();
    Frames(2);
    // 179 seconds is one second short of three minutes, so the expected amount of 2 below is what
    // whole minutes rounded down give; rounding to the nearest would give 3.
    timer->SetTimerToSelectedValue(179);
    waves->OnEnemyKilled(hud);
    // More frames than the report needs, so that a completed wave handled again on a later pass
    // would show up as an extra save or message.
    Frames(10);
    EXPECT_EQ(levelData->currentWave, 3);
    ASSERT_EQ(storage->stored.size(), 2u) << "the start and the one completed wave";
    EXPECT_EQ(storage->stored.back().levelRelatedData->currentWave, 3);
    ASSERT_EQ(quests->published.size(), 2u);
    EXPECT_EQ(quests->published[1].eventType, QuestEvent::SurvivalTime);
    EXPECT_EQ(quests->published[1].amount, 2);
    EXPECT_EQ(quests->published[1].intValue, 0);

    // The next wave must be stored as well, which shows that reporting once applies to each wave
    // and does not switch later reports off.
    waves->StartWave(3, hud, {});
    waves->AddEnemyInWave(1);
    waves->OnEnemyKilled(hud);
    Frames(5);
    EXPECT_EQ(storage->stored.size(), 3u);
    EXPECT_EQ(levelData->currentWave, 4);
    EXPECT_EQ(result->result, LevelResult::Undefined);
}

TEST_F(QuorvexGameplaySystemTest, AResumedLevelsClockGoesOnFromTheTimeSavedWithItsLastWave) {
    waves->StartWave(1, hud, {});
    waves->AddEnemyInWave(1);
    PlayNew();
    Frames(2);
    timer->SetTimerToSelectedValue(134);
    waves->OnEnemyKilled(hud);
    Frames(10);
    ASSERT_EQ(storage->stored.size(), 2u);
    // Copies the save out of the vector, since a reference into it could be left dangling if
    // another save were added.
    const LevelState saved = storage->stored.back();
    EXPECT_EQ(saved.levelRelatedData->currentWave, 2);
    // The timer counts seconds and the save holds milliseconds, so 134 seconds become 134,000.
    EXPECT_EQ(saved.levelTimeElapsed, 134'000);
    system->EndLevel();
    Frames(2);

    // The app was killed meanwhile: the clock goes on from the save, not from the threshold.
    clock->Advance(TimeSpan::FromMinutes(10));
    system->PlayExistingLevel(saved, gear.equipped, {});
    // The saved 134 seconds are 2 minutes 14 and lie above the 65-second threshold, so here the
    // saved time is used. The ten minutes that passed on the clock in between add nothing.
    EXPECT_EQ(hud->LastTimerText(), "02:14");
    Frames(1, 1.0);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 135);
}

TEST_F(QuorvexGameplaySystemTest, EachDefeatedBossIsOneBossKill) {
    PlayNew();
    Frames(2);
    // Two defeats are raised with no frame between them, so the kills must be counted per event
    // and not as a flag looked at once per frame. Index 0 is the message for the start of the
    // game.
    enemies->bossDefeated.Invoke();
    enemies->bossDefeated.Invoke();
    ASSERT_EQ(quests->published.size(), 3u) << "the start and two bosses";
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(quests->published[i].eventType, QuestEvent::BossKilled);
        EXPECT_EQ(quests->published[i].amount, 1);
        EXPECT_EQ(quests->published[i].intValue, 0);
    }
}

TEST_F(QuorvexGameplaySystemTest, ForcedResultUpdateFillsTheFinalStateBeforeTheEnd) {
    const auto result = PlayNew();
    Frames(2);
    // Fills the caller's result object early while leaving the outcome open. The returned task is
    // kept so that the test can check it has finished after two frames.
    auto update = system->ForceUpdateGameResult({});
    Frames(2);
    EXPECT_TRUE(update.IsCompleted());
    EXPECT_EQ(result->finalLevelState, system->GetCurrentLevelState());
    EXPECT_EQ(result->result, LevelResult::Undefined);
}

TEST_F(QuorvexGameplaySystemTest, TheMovementLoopOutlivesRunsAndEndsWithDispose) {
    auto first = PlayNew();
    Frames(3);
    system->EndLevel();
    Frames(2);
    ASSERT_NE(first->result, LevelResult::Undefined);
    // Taken after the first run has ended, so the three updates that follow can only come from a
    // loop that does not belong to a run.
    const int afterFirst = player->movementUpdates;
    Frames(3);
    EXPECT_EQ(player->movementUpdates, afterFirst + 3);
    auto second = PlayNew();
    Frames(3);
    // Three frames between runs and three in the second make six. Had the second run started a
    // loop of its own beside the first, its three frames would have counted double and given nine.
    EXPECT_EQ(player->movementUpdates, afterFirst + 6) << "one loop per scope";
    system->Dispose();
    // Lets the loop notice the disposal before the baseline is read; any later update would then
    // mean it is still alive.
    Frames(2);
    const int disposed = player->movementUpdates;
    Frames(3);
    EXPECT_EQ(player->movementUpdates, disposed);
    EXPECT_EQ(second->result, LevelResult::Abort);
}

TEST_F(QuorvexGameplaySystemTest, PauseStopsTheClockAndResumeCutsThePauseOut) {
    const int64_t t0 = clock->UtcNow().ToUnixMilliseconds();
    const auto result = PlayNew();
    EXPECT_EQ(hud->LastTimerText(), "01:05");
    Frames(1, 10.0);
    EXPECT_EQ(hud->LastTimerText(), "01:15");
    system->PauseLevel();
    // The second pause must change nothing, so the message, the sound pause and the player's pause
    // are each expected once.
    system->PauseLevel();
    EXPECT_EQ(paused->published.size(), 1u);
    EXPECT_EQ(device->soundPauses, 1);
    EXPECT_EQ(player->pauses, 1);
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    // Half a minute passes on the clock while the level is paused, and the shown time must not
    // move.
    Frames(1, 30.0);
    EXPECT_EQ(hud->LastTimerText(), "01:15");
    system->ResumeLevel();
    EXPECT_EQ(resumed->published.size(), 1u);
    EXPECT_EQ(device->soundResumes, 1);
    EXPECT_EQ(runtime.timeScale(), 1.0f);
    // A frame of zero length updates the timer without adding time, so any of the 30 paused
    // seconds leaking in would be seen here.
    Frames(1, 0.0);
    EXPECT_EQ(hud->LastTimerText(), "01:15");
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 75);
    Frames(1, 1.0);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 76);
    // The level time is kept as a start moment. The clock has moved 10 + 30 + 0 + 1 = 41 seconds
    // past t0 and the level stands at 76, so the start lies at t0 + 41 - 76, which is 35 seconds
    // before t0.
    EXPECT_EQ(timer->Invoke(GetCurrentLevelTimeRequest{}).currentLevelTime, t0 - 35'000);
    EXPECT_EQ(result->result, LevelResult::Undefined);
}

TEST_F(QuorvexGameplaySystemTest, APauseTakenInABossFightKeepsTheClockStopped) {
    PlayNew();
    Frames(1, 5.0);
    // With a boss fight on, the resume leaves the level clock stopped: it stays at 65 + 5 = 70
    // through a frame of 20 seconds. Once the fight is over, another pause and resume starts it
    // again, and two seconds make 72.
    enemies->bossFight = true;
    system->PauseLevel();
    system->ResumeLevel();
    Frames(1, 20.0);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 70);
    EXPECT_TRUE(timer->IsBossScreenActive());
    enemies->bossFight = false;
    system->PauseLevel();
    system->ResumeLevel();
    Frames(1, 2.0);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 72);
}

TEST_F(QuorvexGameplaySystemTest, FreezeLevelStopsTheClockUnlessThePickupFroze) {
    PlayNew();
    Frames(1, 1.0);
    system->FreezeLevel();
    // A repeated freeze publishes nothing more, and the single unfreeze is enough to set the clock
    // going again.
    system->FreezeLevel();
    EXPECT_EQ(frozen->published.size(), 1u);
    Frames(1, 3.0);
    // The clock had reached 65 + 1 = 66 before the freeze, and the three frozen seconds are left
    // out.
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 66);
    system->UnfreezeLevel();
    EXPECT_EQ(unfrozen->published.size(), 1u);
    Frames(1, 1.0);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 67);

    // Freezes through the service directly, as the pickup does. FreezeLevel then finds the level
    // already frozen, so it publishes no message and does not stop the clock, which goes from 67
    // to 68.
    freeze->Freeze();
    system->FreezeLevel();
    EXPECT_EQ(frozen->published.size(), 1u);
    Frames(1, 1.0);
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 68) << "the pickup's freeze leaves the level clock running";
    system->ForcePause();
    EXPECT_TRUE(system->IsPaused());
}

}  // namespace

TEST_F(QuorvexGameplaySystemTest, TheRunNamesTheEquippedWeaponAndStartsItsCombat) {
    // The equipped entry holds only the id "w-1". The owned gear with that id supplies the asset
    // name "pistol", which is the key for both prefab and weapon data, and the rarity "epic". The
    // run must use the asset name and not the id.
    PlayerStateGearData pistol;
    pistol.id = "w-1";
    pistol.gearAssetId = "pistol";
    pistol.gearRarity = "epic";
    gear.owned->response.gears = {pistol};
    gear.presentation->weaponPrefabs.Set("pistol", gear.prefab.get());
    gear.presentation->rangedWeapons.Set("pistol", std::make_shared<RangedWeaponData>());
    gear.equipped = {{GearType::Weapon, "w-1", std::vector<platform::ObjectRef<platform::Sprite>>{}, false}};
    const auto result = PlayNew();
    EXPECT_EQ(player->injectedWeaponName, "pistol");
    EXPECT_EQ(player->combatStarts, std::vector<std::string>{"pistol epic"});
    EXPECT_EQ(result->result, LevelResult::Undefined);
    // No frame has been stepped, so the clock still stands at the 65-second threshold; having that
    // value shows the run got past starting combat.
    EXPECT_EQ(timer->GetCurrentTimeInSeconds(), 65) << "the run goes on to its clock";
}

TEST_F(QuorvexGameplaySystemTest, ARunWithoutAWeaponEndsAbortedAndLoggedBeforeItsClock) {
    // Headwear alone leaves the run without a weapon to look up, so the weapon name stays empty.
    gear.equipped = {{GearType::Headwear, "h-1", std::vector<platform::ObjectRef<platform::Sprite>>{}, true}};
    std::vector<std::string> failures;
    // Collects exceptions from tasks that nobody awaited, so the test can show that the failure
    // was handled by the run. An inner exception is preferred, because the outer one may be just a
    // wrapper.
    platform::UnobservedExceptions::SetListener([&failures](const std::exception_ptr& error) {
        const auto failure = platform::ToException(error);
        failures.push_back(failure->InnerException() ? failure->InnerException()->Message() : failure->Message());
    });
    const auto result = PlayNew();
    Frames(3);
    // The listener holds a reference to the local vector, so it must be removed before the test
    // returns.
    platform::UnobservedExceptions::Reset();
    EXPECT_EQ(player->injected, 1);
    EXPECT_EQ(player->injectedWeaponName, "");
    EXPECT_TRUE(player->combatStarts.empty());
    EXPECT_EQ(result->result, LevelResult::Abort) << "a player who cannot fight ends the run, not a level without its systems";
    EXPECT_TRUE(failures.empty());
    // The two spaces before "weapon" are intended in the comparison: the empty weapon name stands
    // between them.
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"[QuorvexGameplaySystem] : Couldn't find prefab for  weapon"});
}

}  // namespace quorvex::tests::QuorvexGameplaySystemTest
