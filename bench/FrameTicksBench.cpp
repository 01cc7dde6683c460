/*
 * Measures the cost of ticking 1,000 named timers in one frame, against a loop that makes the same
 * number of clock reads without the watcher. Both cases step a runtime once per iteration and
 * count 1,000 items for it, so the reported rate is per state and not per frame.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/compat/SystemClock.h"
#include "platform/runtime/Runtime.h"

#include "Game/TimeSystem/TimeWatcher.h"

namespace {

constexpr int kStates = 1000;

double SteadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> TimerNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kStates; ++i) names.push_back("STATE" + std::to_string(i));
    return names;
}

// One frame: every live state monitors the frame time and ticks its own timer.
void FrameTicks(benchmark::State& state) {
    platform::Runtime runtime;
    quorvex::TimeWatcher watcher(std::make_shared<platform::SystemClock>(), SteadyMilliseconds);
    const auto names = TimerNames();
    // Timers are started ahead of the timed loop, under the same names the loop ticks.
    for (const auto& name : names) watcher.StartTimer(name);
    const std::string context = "FRAME";
    for (auto _ : state) {
        for (const auto& name : names) {
            // Called once per state, not once per frame, so 1,000 times an iteration.
            watcher.MonitorFrameTime();
            watcher.TickTimer(name, context, false);
        }
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * kStates);
}
BENCHMARK(FrameTicks);

// Floor: the same per-state callbacks as a plain loop that only reads the clocks they read.
void PlainLoopFloor(benchmark::State& state) {
    platform::Runtime runtime;
    platform::SystemClock clock;
    std::vector<double> accumulated(kStates, 0.0);
    for (auto _ : state) {
        for (int i = 0; i < kStates; ++i) {
            benchmark::DoNotOptimize(clock.Now());
            // Summing the readings gives them a use, and the buffer is exposed after the inner
            // loop.
            accumulated[static_cast<size_t>(i)] += SteadyMilliseconds();
        }
        benchmark::DoNotOptimize(accumulated.data());
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * kStates);
}
BENCHMARK(PlainLoopFloor);

}  // namespace
