#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// Fires a salvo per cooldown where the player stood, then rejoins the player. At the evolution,
// contacts reported by children named as flames burn with damage over time instead of hitting.
class PowerupRocketsController : public ActivePowerupComponentWithPlayableDirector {
public:
    platform::ObjectRef<platform::ParticleSystem> _downParticleSystem;
    std::vector<platform::ObjectRef<platform::Collider2D>> _colliders;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void HandleCollisionBegin(const platform::Collision& collision) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;
    void HandleTeardown() override { CancelEffect(); }

    static void DescribeFields(platform::Fields<PowerupRocketsController>& fields);
};

}  // namespace quorvex
