#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

#include "Data/Enemies/RangeAttackData.h"

namespace platform {
class Component;
class Transform;
}  // namespace platform

namespace quorvex {

class BaseBossProjectile;
class EnemyBehaviourBase;
class EnemyBossExplosion;

// What a boss offers the projectiles and explosions it owns. The boss enemy implements it; a
// projectile keeps a handle to GetBossBehaviour() and calls in only while that handle lives.
class IBossProjectileOwner {
public:
    virtual ~IBossProjectileOwner() = default;

    // The boss as an enemy: its lifetime, attack value, sounds and position.
    virtual EnemyBehaviourBase* GetBossBehaviour() = 0;
    // Marks the projectile free in the pool of its kind.
    virtual void ActivateProjectile(BaseBossProjectile* projectile) = 0;
    // Launches count children from origin (local under the projectile root), flying straight out.
    virtual void SpawnClusterRing(platform::Vector2 origin, int32_t count, float childSpeed,
                                  float projectileLifeTime) = 0;
    virtual bool TryGetLastMessyAngle(float& angle) const = 0;
    virtual void SetLastMessyAngle(float angle) = 0;
    // A pooled or new explosion placed at spawnPos, not yet exploding; null when there is none.
    virtual EnemyBossExplosion* SpawnExplosion(platform::Vector2 spawnPos, BossProjectileType explosionType) = 0;
};

// The sky-strike marker as a sky shot sees it: where it is and how it leaves.
class IBossSkyTarget {
public:
    virtual ~IBossSkyTarget() = default;

    // The marker's scene component: its transform gives the position, its lifetime the handle.
    virtual platform::Component* GetTargetComponent() = 0;
    virtual void Despawn() = 0;
};

}  // namespace quorvex
