/*
 * Takes one pooled blast from setup to its return. Inject has to run first, as it stores the owner
 * and the return callback; Explode then shows the object, waits for the particles and calls
 * Despawn.
 */
#include "Level/Enemies/Boss/EnemyBossExplosion.h"

#include "platform/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/tasks/Waits.h"

#include "Constants/LayerNames.h"
#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex {

void EnemyBossExplosion::Inject(OnDespawn onDespawn, IBossProjectileOwner* enemyBoss) {
    _onDespawn = std::move(onDespawn);
    _enemyBoss = enemyBoss;
    // The raw interface pointer cannot tell whether the boss still exists, so this handle is kept
    // beside it and tested before the pointer is given out.
    _enemyBossHandle = enemyBoss ? enemyBoss->GetBossBehaviour() : nullptr;
    const int layer = platform::LayerMask::NameToLayer(LayerNames::LAYER_ENEMY_PROJECTILES);
    if (layer >= 0) gameObject()->SetLayer(layer);
    // Checked last: the callback, owner and layer are already set when this throws.
    if (!_explosionCollider) {
        throw platform::InvalidOperationException(
            "[EnemyBossExplosion] : You should assign _explosionCollider to this object.");
    }
}

platform::Task<> EnemyBossExplosion::Explode(platform::CancellationToken cancellationToken) {
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, DestroyToken()});
    const platform::CancellationToken token = linked.Token();
    gameObject()->SetActive(true);
    if (auto* particles = _explosionParticleSystem.Get()) particles->Play();
    // The predicate captures its own handle and so reads nothing of this component while waiting;
    // a missing or destroyed effect counts as finished.
    const platform::ObjectRef<platform::ParticleSystem> effect = _explosionParticleSystem;
    auto playing =
        platform::WaitWhilePlayingEachFrame(effect, [effect] { return effect && effect.Get()->isPlaying(); }, token);
    co_await playing;
    Despawn();
}

void EnemyBossExplosion::Despawn() {
    // Switched off before the callback, so the owner receives an inactive object it can reuse at
    // once.
    gameObject()->SetActive(false);
    if (_onDespawn) _onDespawn(this);
}

IBossProjectileOwner* EnemyBossExplosion::GetEnemyBehaviourBoss() const {
    return _enemyBossHandle ? _enemyBoss : nullptr;
}

void EnemyBossExplosion::DescribeFields(platform::Fields<EnemyBossExplosion>& fields) {
    fields.Add("_explosionParticleSystem", &EnemyBossExplosion::_explosionParticleSystem)
        .Add("_explosionCollider", &EnemyBossExplosion::_explosionCollider);
}

PLATFORM_REGISTER_TYPE(EnemyBossExplosion)

}  // namespace quorvex
