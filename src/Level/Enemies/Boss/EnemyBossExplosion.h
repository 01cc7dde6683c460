#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/Boss/IBossProjectileOwner.h"

namespace platform {
class CircleCollider2D;
class ParticleSystem;
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The blast a sky shot sets off: while active its collider hurts the player with the boss's
// attack value; it plays its particles once and goes back to the boss's pool.
class EnemyBossExplosion : public platform::Component {
public:
    using OnDespawn = std::function<void(EnemyBossExplosion* explosion)>;

    platform::ObjectRef<platform::ParticleSystem> _explosionParticleSystem;
    platform::ObjectRef<platform::CircleCollider2D> _explosionCollider;

    // Throws when the template has no collider.
    void Inject(OnDespawn onDespawn, IBossProjectileOwner* enemyBoss);
    platform::Task<> Explode(platform::CancellationToken cancellationToken);
    void Despawn();
    // The boss, or null once it has been destroyed.
    IBossProjectileOwner* GetEnemyBehaviourBoss() const;

    static void DescribeFields(platform::Fields<EnemyBossExplosion>& fields);

private:
    OnDespawn _onDespawn;
    IBossProjectileOwner* _enemyBoss = nullptr;
    platform::ObjectRef<EnemyBehaviourBase> _enemyBossHandle;
};

}  // namespace quorvex
