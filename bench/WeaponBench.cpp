/*
 * Measures two costs of shooting, each beside a floor that does only the arithmetic. The flight
 * benchmark steps a full runtime and sends bullet contacts to a publisher that just counts them,
 * so no damage is worked out there. The hit benchmark leaves out flight and publishes one prepared
 * message through a real broker to a PlayerCombatSystem. Its random source is a repeatable counter
 * and its enemy only sums damage, so each run starts from the same state.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/messaging/Broker.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Weapons/BulletComponentBase.h"
#include "Level/Weapons/PlayerCombatSystem.h"
#include "Level/Weapons/PlayerTargeting.h"
#include "Level/Weapons/WeaponPistolController.h"
#include "Utils/IRandomSource.h"
#include "support/FakePlayerStatsSystem.h"

// 500 pooled bullets bouncing inside the camera view through a grid of 60 enemies, each frame
// moving every bullet, stepping the physics and publishing every contact, against a plain loop
// moving and bouncing 500 points (the floor). Then one BulletHitMessage resolved into damage on
// a pistol, against the bare damage formula.
namespace {

using namespace quorvex;
using platform::Vector3;

constexpr int kBullets = 500;
constexpr int kEnemies = 60;
// Used both as the camera's orthographic size and as the walls of the plain-points floor, so
// changing it resizes both areas together.
constexpr float kHalfView = 10.0f;

// One instance is shared by all the bullets, so hits is the total over the whole pool.
struct CountingPublisher : platform::IPublisher<BulletHitMessage> {
    int64_t hits = 0;
    void Publish(const BulletHitMessage&) override { ++hits; }
};

void BM_PooledBulletsInFlight(benchmark::State& state) {
    platform::Runtime runtime;
    auto* cameraObject = platform::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographicSize = kHalfView;
    // With an aspect of 1 the view is square, reaching kHalfView from the centre on both axes,
    // like the floor's walls.
    camera->SetAspect(1);
    for (int i = 0; i < kEnemies; ++i) {
        auto* enemy = platform::GameObject::Create("Enemy");
        enemy->SetLayer(platform::LayerMask::NameToLayer("Enemies"));
        // Eight columns and eight rows, 2.4 apart from -9 to 7.8, with only four enemies in the
        // last row. Enemy 59 is column 3, row 7, at (-1.8, 7.8).
        enemy->transform()->SetPosition({-9.0f + 2.4f * static_cast<float>(i % 8), -9.0f + 2.4f * static_cast<float>(i / 8), 0});
        enemy->AddComponent<platform::BoxCollider2D>()->size = {0.6f, 0.6f};
    }
    auto data = std::make_shared<BulletData>();
    data->bulletSpeedAnimationCurve = platform::AnimationCurve::Constant(0, 1, 6);
    data->dataByLevel.Set(PresentationWeaponLevel::Level1, {true, 1 << 30, 1e9f});
    auto publisher = std::make_shared<CountingPublisher>();
    auto* root = platform::GameObject::Create("PlayerBullets");
    for (int i = 0; i < kBullets; ++i) {
        auto* object = platform::GameObject::Create("Bullet");
        object->SetLayer(platform::LayerMask::NameToLayer("PlayerBullets"));
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetPosition({0, 0, 0});
        object->AddComponent<platform::Body2D>();
        auto* circle = object->AddComponent<platform::CircleCollider2D>();
        circle->radius = 0.05f;
        circle->isTrigger = true;
        auto* bullet = object->AddComponent<BulletComponentBase>();
        bullet->Inject(data, camera, nullptr, nullptr, nullptr);
        // The angle comes from the index, so directions are spread out yet the same on each run,
        // and the floor launches its points at the same angles.
        const float angle = static_cast<float>(i) * 0.7137f;
        bullet->SetupBullet({std::cos(angle), std::sin(angle), 0}, PresentationWeaponLevel::Level1,
                            GearRarityType::Common, false, root->transform(), platform::CancellationToken::None(),
                            publisher);
    }
    // All bullets start at the origin. These untimed frames let them spread out first, and the hit
    // count is read afterwards so that early contacts stay out of contacts/frame.
    for (int i = 0; i < 30; ++i) runtime.Step();
    const int64_t before = publisher->hits;
    int64_t frames = 0;
    for (auto _ : state) {
        runtime.Step();
        ++frames;
    }
    state.counters["contacts/frame"] = static_cast<double>(publisher->hits - before) / static_cast<double>(frames);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBullets);
}
BENCHMARK(BM_PooledBulletsInFlight)->Unit(benchmark::kMicrosecond);

void BM_PlainPointsFloor(benchmark::State& state) {
    struct Point {
        float x, y, dx, dy;
    };
    std::vector<Point> points;
    for (int i = 0; i < kBullets; ++i) {
        const float angle = static_cast<float>(i) * 0.7137f;
        points.push_back({0, 0, std::cos(angle), std::sin(angle)});
    }
    // 0.1 units an iteration: the 6 of the bullets' speed curve divided by 60.
    const float step = 6.0f / 60.0f;
    for (auto _ : state) {
        for (auto& p : points) {
            p.x += p.dx * step;
            p.y += p.dy * step;
            // The turn comes after the move, so a point may overshoot by up to one step before the
            // next iteration brings it back. Moving straight right, 9.95 becomes 10.05, dx flips,
            // and the next x is about 9.95.
            if (p.x > kHalfView || p.x < -kHalfView) p.dx = -p.dx;
            if (p.y > kHalfView || p.y < -kHalfView) p.dy = -p.dy;
        }
        benchmark::DoNotOptimize(points.data());
        // Positions carry over between iterations; this makes the compiler treat the writes as
        // seen, so it cannot drop or merge them.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBullets);
}
BENCHMARK(BM_PlainPointsFloor)->Unit(benchmark::kMicrosecond);

// A repeatable source in which only the float draws advance n; the integer draws return a constant
// and leave the counter alone.
class Draws : public IRandomSource {
public:
    uint32_t n = 0;
    int32_t seed() const override { return 0; }
    uint32_t callCounter() const override { return n; }
    // The product wraps at 32 bits and its top 24 bits are divided by 2^24, which a float holds
    // exactly, so results lie in [0, 1) and never reach 1. The first two draws are about 0.618 and
    // 0.236.
    float NextFloat() override { return static_cast<float>((++n * 2654435761u) >> 8) / 16777216.0f; }
    float NextFloat(float min, float max) override { return min + (max - min) * NextFloat(); }
    int32_t NextInt() override { return 0; }
    int32_t NextInt(int32_t min, int32_t) override { return min; }
    // The copy includes n, so a clone continues from the same point in the sequence and then
    // advances on its own.
    std::shared_ptr<IRandomSource> Clone() const override { return std::make_shared<Draws>(*this); }
};

// The override does not call the base class, so hits add to total and the base damage handling
// never runs, however many iterations there are.
class SinkEnemy : public EnemyBehaviourBase {
public:
    int64_t total = 0;
    void DealEnemyDamage(int32_t damage, bool, bool, platform::CancellationToken) override { total += damage; }
};

void BM_BulletHitResolvedIntoDamage(benchmark::State& state) {
    platform::Runtime runtime;
    auto broker = std::make_shared<platform::Broker<BulletHitMessage>>();
    auto stats = std::make_shared<fakes::PlayerStatsSystem>();
    stats->stats = {{PlayerStats::PlayerDamage, 40.0f}, {PlayerStats::PlayerCriticChance, 0.1f}};
    auto config = std::make_shared<WeaponSystemConfiguration>();
    RangedWeaponParameters parameters;
    parameters.damagePercentageOfBase = 0.5f;
    RangedWeapon weapon;
    weapon.weaponParameters.Set(PresentationWeaponLevel::Level1, parameters);
    RangedWeaponConfigurationData entry;
    entry.rangedWeaponsDict.Set(GearRarityType::Common, weapon);
    config->rangedWeaponsDict.Set("handgun", entry);
    PlayerCombatSystem::Dependencies d;
    // Publisher and subscriber are the same broker, so a message published on it in the timed loop
    // can reach the combat system's subscription.
    d.bulletHitPublisher = broker;
    d.bulletHitSubscriber = broker;
    d.statsSystem = stats;
    d.random = std::make_shared<Draws>();
    d.weaponSystemConfiguration = platform::ObjectRef<WeaponSystemConfiguration>(config);
    auto combat = std::make_shared<PlayerCombatSystem>(std::move(d));
    PlayerTargeting targeting{nullptr};
    // The weapon key matches the one set in rangedWeaponsDict above; change both together.
    combat->Inject(nullptr, nullptr, nullptr, nullptr, targeting, "handgun");
    auto prefab = platform::GameObject::CreateDetached("Pistol");
    prefab->AddComponent<WeaponPistolController>();
    auto data = std::make_shared<RangedWeaponData>();
    data->baseDataByRarity.Set(GearRarityType::Common, {});
    data->dataByRarity.Set(GearRarityType::Common, {});
    combat->InstantiateAndSetupWeapon(platform::ObjectRef<platform::GameObject>(prefab), GearRarityType::Common, nullptr,
                                      data, platform::CancellationToken::None());
    auto* enemyObject = platform::GameObject::Create("Enemy");
    auto* enemy = enemyObject->AddComponent<SinkEnemy>();
    // Built once outside the loop, so the timing covers publishing and handling rather than making
    // the message.
    const BulletHitMessage message{platform::ObjectRef<platform::GameObject>(enemyObject)};
    for (auto _ : state) broker->Publish(message);
    benchmark::DoNotOptimize(enemy->total);
}
BENCHMARK(BM_BulletHitResolvedIntoDamage);

// Uses the same damage, critical chance and 0.5 share as the full benchmark. A normal hit is 40 +
// 20 = 60 and a critical one 60 * 1.75 = 105. The first draw below 0.1 is the fifth, about 0.09,
// so five iterations total 4 * 60 + 105 = 345.
void BM_DamageFormulaFloor(benchmark::State& state) {
    fakes::PlayerStatsSystem stats;
    stats.stats = {{PlayerStats::PlayerDamage, 40.0f}, {PlayerStats::PlayerCriticChance, 0.1f}};
    Draws draws;
    int64_t total = 0;
    for (auto _ : state) {
        float damage = stats.GetStat(PlayerStats::PlayerDamage);
        const float chance = stats.GetStat(PlayerStats::PlayerCriticChance);
        damage += damage * 0.5f;
        if (draws.NextFloat() < chance) damage *= 1.75f;
        total += static_cast<int64_t>(damage);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DamageFormulaFloor);

}  // namespace
