#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Powerups/ActivePowerupComponent.h"

namespace quorvex {

// A field of spikes rises where the player stands, stays there for a cooldown and rejoins the
// player for the next strike; ground enemies entering it are hit and take damage over time.
class PowerupSpikesController : public ActivePowerupComponentWithPlayableDirector {
public:
    std::vector<platform::ObjectRef<platform::ParticleSystem>> _particleSystems;

    platform::Task<> DisplayPowerUpEffect(platform::CancellationToken cancellationToken) override;
    void HandleTriggerBegin(platform::Collider2D* other) override;
    void HandleTeardown() override { CancelEffect(); }
    void PlayAllParticleSystems();

    static void DescribeFields(platform::Fields<PowerupSpikesController>& fields);
};

}  // namespace quorvex
