/*
 * Builds a scene in which boss projectiles can run without the real boss. BossWorld wraps an
 * EnemyWorld and adds a FakeBoss, a parent object for projectiles and a configuration with short
 * scale curves. Make creates and injects a projectile, Relaunch activates, resets and starts it,
 * and Launch chains the two. What a projectile asks of its owner is recorded in the FakeBoss's
 * public vectors, which a test can read after stepping the world with Frames or Seconds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "../EnemyWorld.h"
#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/Boss/EnemyBossExplosion.h"
#include "Level/Enemies/Boss/IBossProjectileOwner.h"

namespace boss_test {

using namespace enemy_test;
using platform::Vector2;

struct ClusterRing {
    Vector2 origin;
    int32_t count = 0;
    float childSpeed = 0.0f;
    float lifetime = 0.0f;
};

// A boss as its projectiles see it: it records what they ask of it.
class FakeBoss : public EnemyBehaviourBase, public IBossProjectileOwner {
public:
    // One entry per ActivateProjectile call, in call order, so a projectile handed back twice
    // appears twice.
    std::vector<BaseBossProjectile*> freed;
    std::vector<ClusterRing> rings;
    std::vector<std::pair<Vector2, BossProjectileType>> explosionRequests;
    std::vector<std::string> stoppedSounds;
    // Returned by every SpawnExplosion call. While it is null the request is still recorded, but
    // the caller gets null.
    EnemyBossExplosion* explosion = nullptr;
    bool hasLastMessyAngle = false;
    float lastMessyAngle = 0.0f;

    EnemyBehaviourBase* GetBossBehaviour() override { return this; }
    void ActivateProjectile(BaseBossProjectile* projectile) override { freed.push_back(projectile); }
    void SpawnClusterRing(Vector2 origin, int32_t count, float childSpeed, float projectileLifeTime) override {
        rings.push_back({origin, count, childSpeed, projectileLifeTime});
    }
    // Writes the angle even when it returns false, so before the first SetLastMessyAngle the
    // caller's variable becomes 0.
    bool TryGetLastMessyAngle(float& angle) const override {
        angle = lastMessyAngle;
        return hasLastMessyAngle;
    }
    void SetLastMessyAngle(float angle) override {
        lastMessyAngle = angle;
        hasLastMessyAngle = true;
    }
    EnemyBossExplosion* SpawnExplosion(Vector2 spawnPos, BossProjectileType explosionType) override {
        explosionRequests.emplace_back(spawnPos, explosionType);
        return explosion;
    }
};

inline platform::AnimationCurve Constant(float value) {
    return platform::AnimationCurve{{0.0f, value, 0.0f, 0.0f}, {1.0f, value, 0.0f, 0.0f}};
}

// Folds the z angle into (-180, 180], so 350 reads as -10 and -180 reads as 180.
inline float ZAngle(const platform::Transform* transform) {
    float angle = transform->localEulerAngles().z;
    while (angle > 180.0f) angle -= 360.0f;
    while (angle <= -180.0f) angle += 360.0f;
    return angle;
}

inline float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

// The difference a - b folded into (-180, 180].
inline float AngleDelta(float a, float b) {
    // fmod keeps the sign of a - b and leaves a value in (-360, 360), so one correction is enough:
    // 170 - (-170) = 340 becomes -20.
    float d = std::fmod(a - b, 360.0f);
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// A stepped level with a player, a fake boss and a root for its projectiles.
struct BossWorld {
    EnemyWorld world;
    FakeBoss* boss = nullptr;
    platform::GameObject* root = nullptr;
    std::shared_ptr<EnemyBossConfiguration> configuration = std::make_shared<EnemyBossConfiguration>();
    BossBorderData border{8.0f, -2.0f, -2.0f, 6.0f};

    BossWorld() {
        configuration->projectileScaleInDuration = 0.2f;
        configuration->projectileScaleInCurve = platform::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
        configuration->projectileScaleOutDuration = 0.2f;
        configuration->projectileScaleOutCurve = platform::AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
        root = platform::GameObject::Create("Projectiles");
        auto* object = platform::GameObject::Create("Boss");
        object->transform()->SetPosition({0, 0, 2});
        boss = object->AddComponent<FakeBoss>();
        boss->SetEnemyData(7, 100);
        // The callbacks outlive this constructor, so they capture copies of these pointers and not
        // references to the locals. The calls and freeze addresses point into this object, so a
        // BossWorld must stay where it was constructed.
        Calls* calls = &world.calls;
        FakeBoss* b = boss;
        platform::GameObject* p = world.player;
        boss->Initialize([p] { return platform::ObjectRef<platform::Transform>(p->transform()); }, [](int32_t) {},
                         [](EnemyBehaviourBase*) {}, [](EnemyBehaviourBase*) {},
                         [](Vector3, const std::string&, bool) { return platform::ObjectRef<platform::GameObject>(); },
                         [calls](const std::string& id, float, platform::CancellationToken) { calls->sounds.push_back(id); },
                         [b](const std::string& id) { b->stoppedSounds.push_back(id); }, nullptr,
                         platform::ObjectRef<SlowDownConfiguration>(world.slowDown), nullptr, nullptr,
                         platform::ObjectRef<EnemyConfiguration>(world.configuration), world.systemCts.Token(),
                         &world.freeze);
    }

    // The transform is looked up at each call, so a player moved after injection is seen at its
    // new place.
    BaseBossProjectile::GetPlayerTransform PlayerFunction() const {
        platform::GameObject* p = world.player;
        return [p] { return platform::ObjectRef<platform::Transform>(p->transform()); };
    }

    // A projectile made, injected and set up the way the boss does it.
    template <typename T>
    T* Make(Vector3 scale = Vector3::one()) {
        auto* object = platform::GameObject::Create("BossProjectile");
        // Parent and scale are set before the component is added, so Inject and SetupProjectile
        // already find them in place.
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetLocalScale(scale);
        auto* projectile = object->AddComponent<T>();
        projectile->Inject(boss, PlayerFunction(), border, platform::ObjectRef<EnemyBossConfiguration>(configuration),
                           &world.freeze);
        projectile->SetupProjectile();
        return projectile;
    }

    // Uses Make's default scale of one. For another size, call Make with a scale and then
    // Relaunch.
    template <typename T>
    T* Launch(const RangeAttackData& data, Vector2 spawn, Vector2 centre = {}) {
        T* projectile = Make<T>();
        Relaunch(projectile, data, spawn, centre);
        return projectile;
    }

    // Serves the first start as well as a reuse: the object is activated, then reset to the spawn
    // point, and the flight starts last.
    static void Relaunch(BaseBossProjectile* projectile, const RangeAttackData& data, Vector2 spawn, Vector2 centre = {}) {
        projectile->gameObject()->SetActive(true);
        projectile->ResetProjectile(spawn);
        projectile->StartProjectileUpdate(data, centre);
    }

    // Reads the local position, which for projectiles from Make is relative to root, and drops z.
    static Vector2 At(const platform::Component* component) {
        const Vector3 p = component->transform()->localPosition();
        return {p.x, p.y};
    }

    void Frames(int n) { world.Frames(n); }
    void Seconds(double s) { world.Seconds(s); }
};

}  // namespace boss_test
