/*
 * Compares the frame cost of a boss with hundreds of projectiles in flight with two floors.
 * BossScene's constructor builds the player, the projectile template and the boss, starts the
 * behaviour and steps through the warm-up. The benchmark then steps one frame per iteration and
 * reads the boss's pool after each. The order in the constructor matters: references and data are
 * in place before the behaviour starts, and the warm-up ends before counting begins.
 */
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/physics/CircleCollider2D.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Run/GameplayFreezeService.h"

// A boss in one endless ranged step firing rings of 30 projectiles every 0.5 s that live 5.3 s,
// so 300 to 330 are in flight, stepped 600 frames after the first cycle has filled its pool:
// time per frame, projectile objects made while measured (none: the pool is reused) and heap
// allocations per frame. The floor moves 300 plain points outward per frame; the bare runtime
// step is the frame without a boss.
namespace {

using namespace quorvex;
using platform::Vector3;

constexpr int kPerRing = 30;
constexpr float kLifeTime = 5.3f;
// At 60 fps this is 7 s, longer than the 5.3 s a projectile lives, so the first rings have expired
// and their objects can be reused before the measuring begins.
constexpr int kWarmUpFrames = 420;
constexpr int kMeasuredFrames = 600;
// 5.3 s of life at one ring per 0.5 s is 10.6 rings, so 10 or 11 are alive at once; the floor uses
// the lower count, 10 times 30.
constexpr int kInFlight = 300;

struct BossScene {
    // Members are destroyed in reverse order, so the runtime, declared first, outlives the task
    // and the configurations.
    platform::Runtime runtime;
    GameplayFreezeService freeze;
    std::shared_ptr<SlowDownConfiguration> slowDown = std::make_shared<SlowDownConfiguration>();
    std::shared_ptr<EnemyConfiguration> enemyConfiguration = std::make_shared<EnemyConfiguration>();
    std::shared_ptr<EnemyBossConfiguration> bossConfiguration = std::make_shared<EnemyBossConfiguration>();
    platform::CancellationTokenSource systemCts;
    platform::Task<> started;
    EnemyBehaviourBoss* boss = nullptr;

    BossScene() {
        auto* player = platform::GameObject::Create("Player");
        // A shot at speed 2 covers 10.6 units in its 5.3 s, so a player 40 units from the boss's
        // starting point stays out of reach.
        player->transform()->SetPosition({0, -40, 0});
        auto* root = platform::GameObject::Create("Projectiles");

        auto* shot = platform::GameObject::Create("Shot");
        shot->AddComponent<platform::CircleCollider2D>()->isTrigger = true;
        shot->AddComponent<BaseBossProjectile>();
        // The template is inactive so that it takes no part in the scene itself; the boss gets it
        // as its plant projectile.
        shot->SetActive(false);

        auto* object = platform::GameObject::Create("Boss");
        object->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
        boss = object->AddComponent<EnemyBehaviourBoss>();
        boss->_playableDirector = object->AddComponent<platform::PlayableDirector>();
        boss->_projectileSlot = boss->transform();
        boss->_centerOfProjectiles = boss->transform();
        boss->_baseProjectilesData.Set(ElementType::Plant,
                                       platform::ObjectRef<BaseBossProjectile>(shot->GetComponent<BaseBossProjectile>()));
        boss->SetEnemyData(10, 1000);
        boss->SetEnemySpeed(1);
        boss->Initialize([player] { return platform::ObjectRef<platform::Transform>(player->transform()); },
                         [](int32_t) {}, [](EnemyBehaviourBase*) {}, [](EnemyBehaviourBase*) {},
                         [](Vector3, const std::string&, bool) { return platform::ObjectRef<platform::GameObject>(); },
                         [](const std::string&, float, platform::CancellationToken) {}, [](const std::string&) {},
                         nullptr, platform::ObjectRef<SlowDownConfiguration>(slowDown), nullptr, nullptr,
                         platform::ObjectRef<EnemyConfiguration>(enemyConfiguration), systemCts.Token(), &freeze);
        boss->InjectBorderData(BossBorderData{50.0f, -50.0f, -50.0f, 50.0f});

        RangeAttackData ring;
        ring.projectileBehaviour = ProjectileBehaviour::Circled;
        ring.projectileSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
        ring.fixedNumberOfProjectiles = kPerRing;
        ring.circledDistanceBetweenProjectiles = 0.5f;
        ring.delayBetweenShots = 0.5f;
        // This and the step's time span below are far longer than the 17 s of warm-up and
        // measuring, so the attack does not end mid-run.
        ring.waveDuration = 1e9f;
        ring.projectileLifeTime = kLifeTime;
        BossData data;
        BossBehaviourData step;
        step.bossBehaviourState = BossBehaviourState::RangedAttack;
        step.behaviourTimeSpan = 1e9f;
        data.bossBehaviourStates = {step};
        data.rangedAttackData = {ListOfRangedAttackStateData{{ring}}};
        boss->Inject(std::move(data), root->transform(), platform::ObjectRef<EnemyBossConfiguration>(bossConfiguration));
        runtime.Step();
        started = boss->StartBossBehaviour(systemCts.Token());
        for (int i = 0; i < kWarmUpFrames; ++i) runtime.Step();
    }

    // The pool pairs each projectile with an in-use flag: its size gives the objects held, the set
    // flags those in flight.
    int InFlight() const {
        int count = 0;
        for (const auto& [projectile, used] : boss->GetProjectiles()) count += used ? 1 : 0;
        return count;
    }
};

void BM_BossCircledProjectilesFrame(benchmark::State& state) {
    BossScene scene;
    // Read after the warm-up: growth from here on means that the pool had to take in new objects.
    const size_t pooled = scene.boss->GetProjectiles().size();
    int64_t inFlight = 0;
    int minInFlight = 1 << 30;
    const int64_t allocationsBefore = bench_support::allocations.load();
    for (auto _ : state) {
        scene.runtime.Step();
        // This scan of the pool runs within the timed loop and is part of the frame time shown.
        const int now = scene.InFlight();
        inFlight += now;
        minInFlight = std::min(minInFlight, now);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["created"] = static_cast<double>(scene.boss->GetProjectiles().size() - pooled);
    state.counters["inFlight"] = static_cast<double>(inFlight) / frames;
    state.counters["minInFlight"] = minInFlight;
    state.counters["allocs/frame"] = static_cast<double>(bench_support::allocations.load() - allocationsBefore) / frames;
}
// The fixed count gives every repetition the same 600 frames, and each repetition builds and warms
// up its own scene.
BENCHMARK(BM_BossCircledProjectilesFrame)->Iterations(kMeasuredFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_BareRuntimeStepFloor(benchmark::State& state) {
    platform::Runtime runtime;
    for (auto _ : state) runtime.Step();
}
BENCHMARK(BM_BareRuntimeStepFloor)->Iterations(kMeasuredFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_PlainRingPointsFloor(benchmark::State& state) {
    struct Point {
        float x, y, dx, dy, age;
    };
    std::vector<Point> points;
    for (int i = 0; i < kInFlight; ++i) {
        // Directions repeat every 30 points, 12 degrees apart, so ten points share each one: i = 1
        // and i = 31 both point at 12 degrees.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % kPerRing) / kPerRing;
        points.push_back({0, 0, std::cos(angle), std::sin(angle), 0});
    }
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (auto& p : points) {
            p.x += p.dx * 2.0f * dt;
            p.y += p.dy * 2.0f * dt;
            p.age += dt;
            // An expired point goes back to the centre with its direction kept. All ages start at
            // 0, so the points restart together, after about 318 frames.
            if (p.age > kLifeTime) p = {0, 0, p.dx, p.dy, 0};
        }
        benchmark::DoNotOptimize(points.data());
        // Makes the compiler treat the stored points as read, so the moves are not optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainRingPointsFloor)->Iterations(kMeasuredFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
