#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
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

// What the compiler's coroutines cost without any scheduler: a frame that owns nothing, and an
// await that only appends its handle to the list the next round resumes.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

struct AppendTo {
    std::vector<std::coroutine_handle<>>* next;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const { next->push_back(awaiting); }
    void await_resume() const noexcept {}
};

BareCoroutine EveryRound(std::vector<std::coroutine_handle<>>* next, const bool* stop, long* counter) {
    while (!*stop) {
        co_await AppendTo{next};
        ++*counter;
    }
}

void BM_BareCoroutines(benchmark::State& state) {
    bool stop = false;
    long counter = 0;
    std::vector<std::coroutine_handle<>> next, running;
    next.reserve(kWaiters);
    running.reserve(kWaiters);
    for (int i = 0; i < kWaiters; ++i) EveryRound(&next, &stop, &counter);
    auto round = [&] {
        running.swap(next);
        for (auto handle : running) handle.resume();
        running.clear();
    };
    for (auto _ : state) round();
    stop = true;
    round();
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kWaiters);
}
BENCHMARK(BM_BareCoroutines);

}  // namespace
