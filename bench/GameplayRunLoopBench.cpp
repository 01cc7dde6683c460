/*
 * Measures a frame of the gameplay run loop while the player lies dead, in time and in
 * allocations, and beside it the cost of polling the same conditions directly. The run is wired
 * from fakes and a few real services, started, and moved into the dead state before timing begins.
 * Both cases work in batches of 10,000 frames and report time per frame, which makes the two
 * figures comparable.
 */
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

#include "../tests/src/Level/Run/Gameplay/GameplayFakes.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/TimerSystem.h"

namespace {

using namespace quorvex;
using namespace quorvex::levelfakes;

constexpr int FRAMES = 10'000;

// A run whose player lies dead, so the dead wait wins and a pass is rebuilt every frame.
void DeadPlayerRunLoop(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    platform::Runtime runtime;
    auto hud = std::make_shared<FakeHudScreen>();
    hud->joystick = std::make_shared<FakeJoystick>();
    auto player = std::make_shared<FakePlayerSystem>();
    auto enemies = std::make_shared<FakeEnemySystem>();
    auto spawnConfig = std::make_shared<EnemySpawnConfiguration>();
    spawnConfig->chapterWaves.resize(3);
    auto waves = std::make_shared<WaveSystem>(std::make_shared<FakeLocalization>());
    waves->InitializeChapterWaves(spawnConfig, nullptr);
    // One object fills three roles below: device info, pausing sounds and resuming them.
    auto device = std::make_shared<FakeDeviceAndSound>();
    QuorvexGameplaySystem::Dependencies d;
    d.playerSystem = player;
    d.enemySystem = enemies;
    d.dropSystem = std::make_shared<fakes::PlayerDropSystem>();
    d.waveSystem = waves;
    d.deviceInfoHandler = device;
    d.buttonClickedSubscriber = std::make_shared<FakeClicks>();
    // The factory returns the HUD built above, whose joystick is already set, and not a new one on
    // each call.
    d.createHudScreen = [hud] { return hud; };
    d.levelStateStorage = std::make_shared<fakes::StateStorage<LevelState>>();
    d.tutorialSystem = std::make_shared<FakeTutorialSystem>();
    d.timerSystem = std::make_shared<TimerSystem>();
    d.gamePausedPublisher = std::make_shared<FakePublisher<GamePausedMessage>>();
    d.gameResumedPublisher = std::make_shared<FakePublisher<GameResumedMessage>>();
    d.gameFrozenPublisher = std::make_shared<FakePublisher<GameFrozenMessage>>();
    d.gameUnfrozenPublisher = std::make_shared<FakePublisher<GameUnfrozenMessage>>();
    d.questTrackingPublisher = std::make_shared<FakePublisher<QuestTrackingMessage>>();
    d.pauseAllSoundsHandler = device;
    d.resumeAllSoundsHandler = device;
    d.freezeService = std::make_shared<GameplayFreezeService>();
    StarterGear gear;
    // Must come before the system is constructed from d, since it adds to those dependencies.
    gear.Provide(d);
    auto system = std::make_shared<QuorvexGameplaySystem>(d);
    auto result = system->PlayNewLevel(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                                       std::make_shared<PowerupRelatedData>(), "bench", gear.equipped, {});
    // The run gets one frame with the player alive; the death is set after it and gets a frame of
    // its own, so the timed frames start with the player already dead.
    runtime.Step();
    player->dead = true;
    runtime.Step();
    int64_t frames = 0;
    int64_t allocated = 0;
    for (auto _ : state) {
        // Reading the counter just around the batch keeps the allocations of the set-up out of the
        // figure.
        const int64_t before = bench_support::allocations.load();
        for (int frame = 0; frame < FRAMES; ++frame) runtime.Step();
        allocated += bench_support::allocations.load() - before;
        frames += FRAMES;
    }
    // A run that had ended would leave the frames with no loop to measure, so the case is reported
    // as an error instead.
    if (result->result != LevelResult::Undefined) state.SkipWithError("the run ended");
    // A rate divides the frames by the elapsed time and the inversion turns that into time per
    // frame: 10,000 frames in 20 ms show as 2 microseconds.
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_pass"] = static_cast<double>(allocated) / static_cast<double>(frames);
    system->Dispose();
    runtime.Step();
}
BENCHMARK(DeadPlayerRunLoop)->Unit(benchmark::kMillisecond);

// The floor: the same eight conditions polled in a plain loop.
void EightPollsInAPlainLoop(benchmark::State& state) {
    FakePlayerSystem player;
    player.dead = true;
    FakeEnemySystem enemies;
    bool abortRequested = false, endRequested = false, forced = false, waveComplete = false, clicked = false;
    int64_t frames = 0;
    int64_t won = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES; ++frame) {
            // The flags stay false throughout; passing them here keeps the compiler from folding
            // the checks away. These five and the three calls below make the eight conditions.
            benchmark::DoNotOptimize(abortRequested);
            benchmark::DoNotOptimize(endRequested);
            benchmark::DoNotOptimize(clicked);
            benchmark::DoNotOptimize(forced);
            benchmark::DoNotOptimize(waveComplete);
            won += enemies.IsGameWon() ? 1 : 0;
            won += player.IsGameLost() ? 1 : 0;
            // Counts a dead player only while the game is not yet lost, so this poll can make two
            // calls.
            won += player.IsPlayerDeadLogically() && !player.IsGameLost() ? 1 : 0;
        }
        frames += FRAMES;
    }
    // Uses the sum, so the calls that feed it cannot be removed as dead code.
    benchmark::DoNotOptimize(won);
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(EightPollsInAPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
