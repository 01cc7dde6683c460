#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/tasks/Tasks.h"

namespace {

constexpr int kWaiters = 10000;

platform::Task<> EveryFrame(const bool* stop, long* counter) {
    while (!*stop) {
        co_await platform::NextFrame();
        ++*counter;
    }
}

// 10,000 coroutines each awaiting the next frame, resumed once per frame.
void BM_CoroutinesAwaitingNextFrame(benchmark::State& state) {
    platform::Runtime runtime;
    bool stop = false;
    long counter = 0;
    std::vector<platform::Task<>> tasks;
    tasks.reserve(kWaiters);
    for (int i = 0; i < kWaiters; ++i) tasks.push_back(EveryFrame(&stop, &counter));
    for (auto _ : state) runtime.Step();
    stop = true;
    runtime.Step();
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kWaiters);
}
BENCHMARK(BM_CoroutinesAwaitingNextFrame);

// The floor: the same number of plain callbacks in a vector, called once per frame.
void BM_PlainCallbacks(benchmark::State& state) {
    long counter = 0;
    std::vector<std::function<void()>> callbacks;
    callbacks.reserve(kWaiters);
    for (int i = 0; i < kWaiters; ++i) callbacks.emplace_back([&counter] { ++counter; });
    for (auto _ : state) {
        for (auto& callback : callbacks) callback();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kWaiters);
}
BENCHMARK(BM_PlainCallbacks);

}  // namespace
