#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/log/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/runtime/Runtime.h"

#include "../tests/src/Level/Enemies/EnemyWorld.h"

// 150 walking regular enemies close in on a player who circles, each frame one steering step with
// neighbour separation through the platform's circle query. The floor is the same steering in a
// plain loop over a vector of positions with brute-force neighbours.
namespace {

using namespace enemy_test;

constexpr int kEnemies = 150;
constexpr int kFrames = 600;
constexpr int kWarmUp = 60;

platform::Vector3 PlayerAt(int frame) {
    const float t = static_cast<float>(frame) * 0.01f;
    return {4.0f * std::cos(t), 4.0f * std::sin(t), 0.0f};
}

std::vector<EnemyBehaviourRegular*> Crowd(EnemyWorld& world) {
    std::vector<EnemyBehaviourRegular*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = static_cast<float>(i) * 0.0419f;
        const float radius = 6.0f + static_cast<float>(i % 10) * 0.3f;
        auto* enemy = world.Regular({radius * std::cos(angle), radius * std::sin(angle), 0}, 100, 1.5f);
        // Far from every wall the enemy system would relocate it: the player stays near.
        enemy->gameObject()->AddComponent<platform::Body2D>()->bodyType = platform::BodyType2D::Kinematic;
        enemies.push_back(enemy);
    }
    return enemies;
}

// One iteration is one frame of the whole level loop: every enemy's frame step, the walk
// animations and the physics step.
void BM_EnemyFrames(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    EnemyWorld world;
    auto enemies = Crowd(world);
    int frame = 0;
    for (; frame < kWarmUp; ++frame) {
        world.player->transform()->SetPosition(PlayerAt(frame));
        world.runtime.Step(EnemyWorld::Dt);
    }
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        world.player->transform()->SetPosition(PlayerAt(frame++));
        world.runtime.Step(EnemyWorld::Dt);
    }
    benchmark::DoNotOptimize(enemies.front()->GetPosition());
    state.counters["allocs/frame"] =
        static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EnemyFrames)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same scene with the enemy behaviours switched off: what the engine's own frame costs.
void BM_FloorSceneWithoutBehaviours(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    EnemyWorld world;
    auto enemies = Crowd(world);
    for (auto* enemy : enemies) enemy->SetEnabled(false);
    int frame = 0;
    for (; frame < kWarmUp; ++frame) {
        world.player->transform()->SetPosition(PlayerAt(frame));
        world.runtime.Step(EnemyWorld::Dt);
    }
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        world.player->transform()->SetPosition(PlayerAt(frame++));
        for (auto* enemy : enemies) enemy->transform()->SetPosition(enemy->GetPosition() * 0.999f);
        world.runtime.Step(EnemyWorld::Dt);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FloorSceneWithoutBehaviours)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The steering steps alone, on the same crowd after the same warm-up.
void BM_SteeringStepsOnly(benchmark::State& state) {
    platform::Log::SetStandardErrorEnabled(false);
    EnemyWorld world;
    auto enemies = Crowd(world);
    for (int f = 0; f < kWarmUp; ++f) {
        world.player->transform()->SetPosition(PlayerAt(f));
        world.runtime.Step(EnemyWorld::Dt);
    }
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        for (auto* enemy : enemies) enemy->UpdateWalkingLogic();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteeringStepsOnly)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Floor: the same step in a plain loop, brute-force neighbours within 0.5.
void BM_FloorPlainSteering(benchmark::State& state) {
    std::vector<platform::Vector2> positions;
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = static_cast<float>(i) * 0.0419f;
        const float radius = 6.0f + static_cast<float>(i % 10) * 0.3f;
        positions.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const float dt = static_cast<float>(EnemyWorld::Dt), speed = 1.5f;
    int frame = 0;
    for (auto _ : state) {
        const platform::Vector3 p3 = PlayerAt(frame++);
        const platform::Vector2 player{p3.x, p3.y};
        for (auto& own : positions) {
            platform::Vector2 sep = platform::Vector2::zero();
            int neighbours = 0;
            for (const auto& other : positions) {
                const platform::Vector2 diff = own - other;
                const float dist = diff.magnitude();
                if (dist <= 0.0001f || dist > 0.5f || neighbours >= 11) continue;
                sep = sep + diff / dist * ((1.0f - dist / 0.5f) * 0.5f);
                ++neighbours;
            }
            sep = platform::Vector2::ClampMagnitude(platform::Vector2::ClampMagnitude(sep, 0.6f), speed * 0.35f);
            const float crowd = std::min(static_cast<float>(neighbours) * 0.08f, 0.6f);
            const platform::Vector2 step = (sep + (player - own).normalized() * (speed * (1.0f - crowd))) * dt;
            own = platform::Vector2::MoveTowards(own, player, step.magnitude());
        }
        benchmark::DoNotOptimize(positions.data());
    }
}
BENCHMARK(BM_FloorPlainSteering)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
