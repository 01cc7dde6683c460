// The hub's event loop under the stepped frame loop, on the hub-state tests' world: an idle hub,
// a hub that takes one pass a frame (its eight waits re-armed every frame by a language change),
// and the floor: the same eight polls written as a plain loop over the same world's frames.
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/log/Log.h"

#include "../tests/src/Hub/State/HubStateWorld.h"

namespace {

using namespace hubworld;

constexpr int FRAMES = 10000;

void Report(benchmark::State& state, int64_t frames, int64_t allocated, int64_t passes) {
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    if (passes > 0) state.counters["allocations_per_pass"] = static_cast<double>(allocated) / static_cast<double>(passes);
}

void Hub(benchmark::State& state, bool passEveryFrame) {
    platform::Log::SetStandardErrorEnabled(false);
    HubStateWorld world;
    platform::CancellationTokenSource token;
    auto hub = world.NewHub();
    auto running = hub->Run({}, token.Token());
    if (!world.RunUntilPass(1)) {
        state.SkipWithError("the hub did not reach its loop");
        return;
    }
    auto languages = world.Container()->Resolve<platform::IPublisher<LanguageChangedMessage>>();
    int64_t frames = 0;
    int64_t allocated = 0;
    int64_t passes = 0;
    for (auto _ : state) {
        const int64_t passesBefore = world.loopPasses;
        const int64_t before = bench_support::allocations.load();
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (passEveryFrame) languages->Publish(LanguageChangedMessage{});
            world.runtime.Step();
        }
        allocated += bench_support::allocations.load() - before;
        passes += world.loopPasses - passesBefore;
        frames += FRAMES;
    }
    if (passEveryFrame && passes < frames / 2) state.SkipWithError("the hub did not take a pass a frame");
    Report(state, frames, allocated, passes);
    token.Cancel();
    world.Frames(2);
}

void HubIdle(benchmark::State& state) { Hub(state, false); }
BENCHMARK(HubIdle)->Unit(benchmark::kMillisecond);

void HubPassEveryFrame(benchmark::State& state) { Hub(state, true); }
BENCHMARK(HubPassEveryFrame)->Unit(benchmark::kMillisecond);

// The floor: the same world and frames, and per frame the eight tests the waits make, one call or
// field each, the live-ops pass included; the flag the language change sets is cleared as the
// hub's handling does.
void PlainEightPolls(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    HubStateWorld world;
    bool clicked = false;
    bool rateUs = false;
    bool refocused = false;
    bool suspended = false;
    bool languageChanged = false;
    bool badge = false;
    bool swiped = false;
    int64_t frames = 0;
    int64_t allocated = 0;
    int64_t wins = 0;
    for (auto _ : state) {
        const int64_t before = bench_support::allocations.load();
        for (int frame = 0; frame < FRAMES; ++frame) {
            languageChanged = true;
            world.runtime.Step();
            world.services->ProcessLifecycle(false);
            const bool pending = world.services->HasPendingTransitions();
            const bool any = clicked || rateUs || refocused || suspended || languageChanged || pending || badge || swiped;
            benchmark::DoNotOptimize(any);
            if (any) ++wins;
            languageChanged = false;
        }
        allocated += bench_support::allocations.load() - before;
        frames += FRAMES;
    }
    benchmark::DoNotOptimize(wins);
    Report(state, frames, allocated, 0);
}
BENCHMARK(PlainEightPolls)->Unit(benchmark::kMillisecond);

}  // namespace
