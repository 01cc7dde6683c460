// The live-ops engine over 20 running campaigns of 5 started events each: the lifecycle pass the
// hub runs every frame while it waits, and the end-of-frame save of the dirty state. Floors: the
// same events' end checks as a plain loop, and a byte copy of the stored text.
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include "platform/log/Log.h"

#include "src/SellX/SellXSystem/SellXWorld.h"

using namespace quorvex;
using namespace quorvex::sellxworld;

namespace {

constexpr int CAMPAIGNS = 20;
constexpr int EVENTS = 5;
constexpr int PASSES = 1000;

std::unique_ptr<World> StartedWorld() {
    platform::Log::SetStandardErrorEnabled(false);
    auto world = std::make_unique<World>(false);
    std::vector<std::shared_ptr<SellX_Campaign>> campaigns;
    for (int c = 0; c < CAMPAIGNS; ++c) {
        std::vector<SellX_Event> events;
        for (int e = 0; e < EVENTS; ++e) {
            SellX_Event event = Event("event_" + std::to_string(e), "PopupEvent", e, {Placement(1, 3, 30)});
            event.EndTriggers = {Trigger("ChapterWon", {{"ChapterIndex", "7"}})};
            events.push_back(std::move(event));
        }
        campaigns.push_back(Campaign("campaign_" + std::to_string(c), std::move(events)));
    }
    world->Apply(Document(campaigns), true);
    world->Run(world->engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    world->Frame();
    return world;
}

void Report(benchmark::State& state, int64_t units, int64_t allocated, const char* name) {
    state.counters[std::string("time_per_") + name] =
        benchmark::Counter(static_cast<double>(units), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters[std::string("allocations_per_") + name] = static_cast<double>(allocated) / static_cast<double>(units);
}

void LifecyclePass(benchmark::State& state) {
    auto world = StartedWorld();
    int64_t passes = 0, allocated = 0;
    for (auto _ : state) {
        const int64_t before = bench_support::allocations.load();
        for (int i = 0; i < PASSES; ++i) world->engine->ProcessLifecycle(false);
        allocated += bench_support::allocations.load() - before;
        passes += PASSES;
    }
    if (world->engine->HasPendingTransitions() || world->engine->Campaigns().size() != CAMPAIGNS)
        state.SkipWithError("the campaigns did not stay started");
    Report(state, passes, allocated, "pass");
}

// The checks a pass cannot avoid, written plainly: every event's lifecycle, end trigger and end time.
void LifecyclePassFloor(benchmark::State& state) {
    auto world = StartedWorld();
    std::vector<std::shared_ptr<SellXEvent>> events = world->engine->GetEvents();
    int64_t passes = 0, allocated = 0;
    for (auto _ : state) {
        const int64_t before = bench_support::allocations.load();
        for (int i = 0; i < PASSES; ++i) {
            int ending = 0;
            const platform::DateTime now = world->clock->now;
            for (const auto& event : events) {
                if (event->LifecycleSate() != SellXEventState::LifecycleState::Started) continue;
                ending += world->liveChapter->chapter > 7 || now >= event->Owner()->EndTime();
            }
            benchmark::DoNotOptimize(ending);
        }
        allocated += bench_support::allocations.load() - before;
        passes += PASSES;
    }
    Report(state, passes, allocated, "pass");
}

void DirtySave(benchmark::State& state) {
    auto world = StartedWorld();
    auto bag = &world->EventNamed("campaign_0", "event_0")->GetEventStateBag();
    int64_t saves = 0, allocated = 0;
    for (auto _ : state) {
        const int64_t before = bench_support::allocations.load();
        bag->Set("counter", static_cast<int32_t>(saves));
        world->engine->SaveIfNeeded();
        allocated += bench_support::allocations.load() - before;
        ++saves;
    }
    state.counters["stored_bytes"] = static_cast<double>(world->storage->stored.size());
    Report(state, saves, allocated, "save");
}

void StoredTextCopyFloor(benchmark::State& state) {
    auto world = StartedWorld();
    world->engine->SetDirty();
    world->engine->SaveIfNeeded();
    const std::string text = world->storage->stored;
    std::string copy;
    copy.reserve(text.size());
    int64_t saves = 0;
    for (auto _ : state) {
        copy.assign(text);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        ++saves;
    }
    state.counters["stored_bytes"] = static_cast<double>(text.size());
    Report(state, saves, 0, "save");
}

}  // namespace

BENCHMARK(LifecyclePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(LifecyclePassFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirtySave)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoredTextCopyFloor)->Unit(benchmark::kMicrosecond);
