/*
 * Declares a powerup whose work runs in coroutines: DisplayPowerUpEffect starts one
 * HandleRayEffectAsync per ray, and each strike goes on to TurnOnColliderAsync or
 * HandleEnemyAbduction. Range and beam timing come from powerup parameters, while the fields here
 * hold the scene objects and the shape of the lift.
 */
#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// Rays strike random enemies near the player once per cooldown each: an enemy the strike would
// kill (not a boss) is lifted, squeezed and then killed; any other gets a damaging beam.
class PowerupAbductionController : public ActivePowerupComponent {
public:
    // Height of the ray above its target: a target at y 2 gets its ray at y 3.1.
    static constexpr float kYOffset = 1.1f;

    // Paired by index with _particleSystems, which must not be the shorter list.
    std::vector<platform::ObjectRef<platform::GameObject>> _rays;
    std::vector<platform::ObjectRef<platform::ParticleSystem>> _particleSystems;
    std::vector<platform::ObjectRef<platform::Collider2D>> _colliders;
    // Seconds of lifting, not counting the ExplosionDelay before it.
    float _abductionDuration = 1.0f;
    // Factor of the enemy's starting width, evaluated over the lift with time scaled to run from 0
    // towards 1.
    platform::AnimationCurve _abductionScaleXCurve;
    platform::AnimationCurve _abductionPositionYCurve;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    platform::Task<> HandleRayEffectAsync(platform::ObjectRef<platform::GameObject> ray,
                                          platform::ObjectRef<platform::ParticleSystem> particles,
                                          platform::CancellationToken cancellationToken);
    platform::Task<> TurnOnColliderAsync(platform::ObjectRef<platform::GameObject> ray,
                                         platform::CancellationToken cancellationToken);
    platform::Task<> HandleEnemyAbduction(platform::ObjectRef<EnemyBehaviourBase> enemy, int32_t damage,
                                          bool isCritical, platform::CancellationToken cancellationToken);
    void HandleCollisionBegin(const platform::Collision& collision) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;

    static void DescribeFields(platform::Fields<PowerupAbductionController>& fields);
};

}  // namespace quorvex
