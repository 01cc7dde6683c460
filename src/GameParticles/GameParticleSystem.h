/*
 * Declares the concrete particle system, which adds target setting, a scene root and a throwing
 * controller lookup to the shared controller bookkeeping.
 */
#pragma once

#include "GameParticles/GameParticleSystemBase.h"

namespace quorvex {

// The game scope's particle system: every controller under "Game Particle Controllers", at depth 5.
class GameParticleSystem : public GameParticleSystemBase {
public:
    explicit GameParticleSystem(const IGameParticleConfiguration& configuration);

    void SetTarget(platform::Vector3 target, ParticleClip particleClip, const ParticleClipId& particleClipId,
                   platform::Vector3 offset) override;
    void SetLiveTarget(std::function<platform::Vector3()> locateTargetMethod, ParticleClip particleClip,
                       const ParticleClipId& particleClipId, platform::Vector3 offset) override;
    // Throws when the pair has no controller, so the reference needs no null check.
    IParticleController& GetParticleController(ParticleClip clip, const ParticleClipId& particleClipId) override;

    // Can be null, so callers should check it.
    platform::GameObject* controllerRoot() const { return _coinControllerRoot.Get(); }

protected:
    void OnDisposed() override;
};

}  // namespace quorvex
