/*
 * Times the game's nearest-enemy query against a hand-written floor that makes the same selection
 * directly. Each benchmark builds its own Crowd, moves it with the clock paused, then runs one
 * query on the new positions. Movement depends only on Crowd's attack counter, so both benchmarks
 * see the same positions in the same order. The query gets its enemies through EnemyListHandler,
 * while the floor walks the list itself.
 */
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Run/Player/PlayerSystem.h"

// The multi-target queries of one attack: 150 enemies that move between attacks, one in ten not
// targetable by auto-aim, asked for the 3 or 6 nearest within the aiming distance. The floor is a
// brute-force partial sort of the same list, run on the same moving crowd.
namespace {

using namespace quorvex;

constexpr int kEnemies = 150;
constexpr float kAimingDistance = 9.0f;

class EnemyListHandler : public platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse> {
public:
    explicit EnemyListHandler(std::shared_ptr<SpatialList<EnemyBehaviourBase>> list) : _list(std::move(list)) {}
    GetEnemyListResponse Invoke(const GetEnemyListRequest&) override { return {_list}; }

private:
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> _list;
};

// runtime is the first member, so it is built before the constructor creates game objects and
// destroyed after the list. enemies holds plain pointers, which do not keep the enemies alive.
struct Crowd {
    platform::Runtime runtime;
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> list = std::make_shared<SpatialList<EnemyBehaviourBase>>(true);
    std::vector<EnemyBehaviourBase*> enemies;
    int attack = 0;

    Crowd() {
        platform::Log::SetStandardErrorEnabled(false);
        for (int i = 0; i < kEnemies; ++i) {
            auto* enemy = platform::GameObject::Create("Enemy")->AddComponent<EnemyBehaviourBase>();
            // Indices 0, 10 and so on up to 140 are excluded, which leaves 135 of 150 targetable.
            enemy->SetTargetableByAutoAim(i % 10 != 0);
            enemies.push_back(enemy);
            list->Add(enemy);
        }
        Move();
    }
    // Each enemy circles at its own radius and speed, closing in and falling back.
    void Move() {
        const float t = static_cast<float>(attack++) * 0.05f;
        for (int i = 0; i < kEnemies; ++i) {
            // Base radii run from 2.0 to 13.2 and swing by 1.5 either way, so some enemies cross
            // the aiming distance between attacks. Enemy 8 has a base of 8.4 and moves between 6.9
            // and 9.9, around the limit of 9.
            const float radius = 2.0f + static_cast<float>(i % 15) * 0.8f + std::sin(t + static_cast<float>(i)) * 1.5f;
            const float angle = static_cast<float>(i) * 0.7f + t * (0.2f + static_cast<float>(i % 7) * 0.05f);
            enemies[static_cast<size_t>(i)]->transform()->SetPosition(
                {radius * std::cos(angle), radius * std::sin(angle), 0.0f});
        }
    }
};

void BM_FindTheNearestEnemies(benchmark::State& state) {
    const auto count = static_cast<int32_t>(state.range(0));
    Crowd crowd;
    PlayerTargeting targeting(std::make_shared<EnemyListHandler>(crowd.list));
    size_t found = 0;
    // Read once setup is done, so building the crowd and the targeting is not charged to the
    // queries.
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Move();
        state.ResumeTiming();
        auto targets = targeting.FindTheNearestEnemies(count, kAimingDistance, {0, 0, 0});
        found += targets.size();
        benchmark::DoNotOptimize(targets.data());
    }
    state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["allocs/query"] =
        static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations());
}
// The fixed iteration count matches the floor's, so both average over the same 20000 crowd
// positions.
BENCHMARK(BM_FindTheNearestEnemies)->Arg(3)->Arg(6)->Iterations(20000)->Unit(benchmark::kNanosecond);

// Every targetable enemy within the distance, partially sorted for the n nearest.
void BM_FloorBruteForcePartialSort(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    Crowd crowd;
    std::vector<std::pair<float, EnemyBehaviourBase*>> candidates;
    // At most kEnemies candidates are found and clear() keeps the capacity, so this buffer does
    // not grow in the timed loop.
    candidates.reserve(kEnemies);
    size_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Move();
        state.ResumeTiming();
        candidates.clear();
        const float limit = kAimingDistance * kAimingDistance;
        for (const auto& ref : *crowd.list) {
            auto* enemy = ref.Get();
            if (!enemy || !enemy->IsTargetableByAutoAim()) continue;
            const platform::Vector3 p = enemy->transform()->position();
            // Squared distance from the origin, compared with 81, avoids a square root and keeps
            // the same nearest-first order.
            const float d = p.x * p.x + p.y * p.y;
            if (d <= limit) candidates.emplace_back(d, enemy);
        }
        // partial_sort needs its middle inside the range, so n shrinks when fewer than count
        // enemies are near.
        const size_t n = std::min(count, candidates.size());
        std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(n), candidates.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<platform::ObjectRef<EnemyBehaviourBase>> targets;
        targets.reserve(n);
        for (size_t i = 0; i < n; ++i) targets.emplace_back(candidates[i].second);
        found += targets.size();
        benchmark::DoNotOptimize(targets.data());
    }
    state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FloorBruteForcePartialSort)->Arg(3)->Arg(6)->Iterations(20000)->Unit(benchmark::kNanosecond);

}  // namespace
