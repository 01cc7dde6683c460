#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "platform/log/Log.h"

#include "Utils/TaskExtensions.h"

#include "../tests/src/Level/Enemies/System/EnemySystemWorld.h"

// A wave of 150 "zombiebasic" at the cap with 500 pooled requests waiting: every frame two live
// enemies die and, while fewer than 500 requests wait, two more pooled requests come in; the
// pending loop admits the oldest every half second. The enemies' behaviours are switched off on the template, so a frame
// is the enemy system's work (the loops, admissions, removals, placement) plus the engine's own
// frame. The floor is the engine's frame over the same 150 inert enemy objects.
namespace {

using namespace enemysys_test;

constexpr int kFrames = 6000;
constexpr int kWarmUp = 600;
constexpr int kPending = 500;
constexpr int kDeathsPerFrame = 2;

void SwitchOffBehaviour(EnemySystemWorld& world, const char* id) {
    world.system->GetRegistry().GetTemplate(id)->SetEnabled(false);
}

void Frame(EnemySystemWorld& world, const InstantiatedEnemyData& pooled) {
    if (world.system->GetPendingSpawnCount() < kPending)
        TaskExtensions::Forget(world.system->AddMultipleEnemies(kDeathsPerFrame, pooled, false), "bench");
    world.Kill(kDeathsPerFrame);
    world.runtime.Step(EnemySystemWorld::Dt);
}

void BM_EnemySystemWaveAtTheCap(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    EnemySystemWorld world;
    SwitchOffBehaviour(world, "zombiebasic");
    world.SetWaves({{{0, "zombiebasic", 150}}});
    world.RunVoid(world.system->StartChapterWave(1, {}));
    const InstantiatedEnemyData pooled = EnemySystemWorld::Request("zombiebasic");
    world.RunVoid(world.system->AddMultipleEnemies(kPending, pooled, false));
    for (int frame = 0; frame < kWarmUp; ++frame) Frame(world, pooled);

    const int32_t objectsBefore = world.system->GetPooledObjectCount();
    const int64_t allocationsBefore = bench_support::allocations.load();
    int64_t liveSum = 0, pendingSum = 0;
    for (auto _ : state) {
        Frame(world, pooled);
        liveSum += world.LiveCount();
        pendingSum += world.system->GetPendingSpawnCount();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["objects made after warm-up"] = world.system->GetPooledObjectCount() - objectsBefore;
    state.counters["allocs/frame"] = static_cast<double>(bench_support::allocations.load() - allocationsBefore) / frames;
    state.counters["mean live"] = static_cast<double>(liveSum) / frames;
    state.counters["mean pending"] = static_cast<double>(pendingSum) / frames;
}
BENCHMARK(BM_EnemySystemWaveAtTheCap)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Floor: the same world and 150 inert enemy objects, stepped without the enemy system's work
// (no wave, no loops, no removals or admissions); a plain queue stands in for the bookkeeping.
void BM_FloorEngineFrameWithInertEnemies(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    EnemySystemWorld world;
    SwitchOffBehaviour(world, "zombiebasic");
    world.RunVoid(world.system->AddMultipleEnemies(150, EnemySystemWorld::Request("zombiebasic"), true));
    std::deque<int> queue(kPending, 0);
    for (int frame = 0; frame < kWarmUp; ++frame) world.runtime.Step(EnemySystemWorld::Dt);
    for (auto _ : state) {
        for (int i = 0; i < kDeathsPerFrame; ++i) {
            queue.pop_front();
            queue.push_back(i);
        }
        world.runtime.Step(EnemySystemWorld::Dt);
    }
    benchmark::DoNotOptimize(queue.size());
}
BENCHMARK(BM_FloorEngineFrameWithInertEnemies)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
