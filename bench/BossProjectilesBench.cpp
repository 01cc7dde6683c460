#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

#include "../tests/src/Game/Enemies/Boss/BossWorld.h"

// A ring of 30 projectiles every 0.1 s, each flying 1 s: about 300 boss projectiles in flight, each
// frame their flight, scale and ricochet steps. The owner pools them the way a boss does, so after
// the first cycle no projectile object is made. The floor moves 300 points the same way in a plain
// loop.
namespace {

using namespace boss_test;

constexpr int kRing = 30;
constexpr int kFrames = 600;
constexpr int kWarmUp = 90;
constexpr int kFramesBetweenRings = 6;

// Takes the first free projectile of its pool, or makes one.
class PoolingBoss : public FakeBoss {
public:
    std::vector<std::pair<BaseBossProjectile*, bool>> pool;
    int created = 0;

    void ActivateProjectile(BaseBossProjectile* projectile) override {
        for (auto& [entry, inUse] : pool) {
            if (entry == projectile) inUse = false;
        }
    }
};

struct Shooter {
    BossWorld w;
    PoolingBoss* boss = nullptr;
    RangeAttackData data;

    Shooter() {
        platform::Log::SetStandardErrorEnabled(false);
        auto* object = platform::GameObject::Create("PoolingBoss");
        boss = object->AddComponent<PoolingBoss>();
        w.boss = boss;
        data.projectileBehaviour = ProjectileBehaviour::Circled;
        data.projectileSpeedCurve = Constant(3);
        data.projectileLifeTime = 1.0f;
        data.shouldRicochet = true;
        boss->pool.reserve(512);
    }

    BaseBossProjectile* Take() {
        for (auto& [entry, inUse] : boss->pool) {
            if (!inUse) {
                inUse = true;
                return entry;
            }
        }
        auto* projectile = w.Make<BaseBossProjectile>();
        ++boss->created;
        boss->pool.emplace_back(projectile, true);
        return projectile;
    }

    void Ring() {
        for (int i = 0; i < kRing; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRing;
            BossWorld::Relaunch(Take(), data, {0.5f * std::cos(angle), 0.5f * std::sin(angle)}, {0, 0});
        }
    }

    void Frame(int frame) {
        if (frame % kFramesBetweenRings == 0) Ring();
        w.world.runtime.Step(EnemyWorld::Dt);
    }
};

void BM_BossProjectileFrames(benchmark::State& state) {
    Shooter shooter;
    int frame = 0;
    for (; frame < kWarmUp; ++frame) shooter.Frame(frame);
    const int createdAfterFirstCycle = shooter.boss->created;
    const int64_t before = bench_support::allocations.load();
    for (auto _ : state) shooter.Frame(frame++);
    int inFlight = 0;
    for (const auto& entry : shooter.boss->pool) inFlight += entry.second ? 1 : 0;
    state.counters["in flight"] = inFlight;
    state.counters["made after first cycle"] = shooter.boss->created - createdAfterFirstCycle;
    state.counters["allocs/frame"] =
        static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BossProjectileFrames)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Floor: 300 points flown, scaled and tested against the arena in a plain loop.
void BM_FloorPlainProjectiles(benchmark::State& state) {
    struct Point {
        float x, y, dx, dy, scale, age;
    };
    std::vector<Point> points;
    for (int i = 0; i < 300; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % kRing) / kRing;
        points.push_back({0, 0, std::cos(angle), std::sin(angle), 0, static_cast<float>(i / kRing) * 0.1f});
    }
    const float dt = static_cast<float>(EnemyWorld::Dt);
    for (auto _ : state) {
        for (Point& p : points) {
            p.x += p.dx * 3.0f * dt;
            p.y += p.dy * 3.0f * dt;
            p.scale = std::min(1.0f, p.scale + dt / 0.2f);
            p.age += dt;
            if (p.x < -2.0f || p.x > 6.0f) p.dx = -p.dx;
            if (p.y < -2.0f || p.y > 8.0f) p.dy = -p.dy;
            if (p.age > 1.0f) p = {0, 0, p.dx, p.dy, 0, 0};
        }
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_FloorPlainProjectiles)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
