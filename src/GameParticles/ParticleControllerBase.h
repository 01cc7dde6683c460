#pragma once

#include <functional>
#include <vector>

#include "GameParticles/IParticleController.h"
#include "platform/math/Vector3.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Drives one engine particle system; the subclass says how its particles fly.
class ParticleControllerBase : public platform::Component, public IParticleController {
public:
    ParticleControllerBase() = default;
    ParticleControllerBase(const ParticleControllerBase& other)
        : platform::Component(other),
          _particleSystem(other._particleSystem),
          _particleSystemRenderer(other._particleSystemRenderer),
          _isDynamic(other._isDynamic) {}

    platform::ObjectRef<platform::ParticleSystem> _particleSystem;
    platform::ObjectRef<platform::Renderer> _particleSystemRenderer;
    // Made only on demand, through AddController.
    bool _isDynamic = false;

    bool IsDynamic() const { return _isDynamic; }

    void Initialize(const IGameParticleConfiguration* config, float zLayer) override;
    void Stop() override;
    platform::Component* GetSceneComponent() override { return this; }

    void SetTargetPosition(platform::Vector3 target, platform::Vector3 offset);
    // The fixed target stays the fallback of a locating function that fails.
    void SetLiveTargetPosition(std::function<platform::Vector3()> locateTargetMethod, platform::Vector3 offset);

    static void DescribeFields(platform::Fields<ParticleControllerBase>& fields);

protected:
    virtual void OnInitialized() = 0;
    // Calls back after the delay on game time, unless cancelled first.
    static platform::Task<> DispatchCallbackDelayed(float delay, std::function<void()> callback,
                                                    platform::CancellationToken cancellationToken);
    // The driven system, or a missing-reference error once it is gone.
    platform::ParticleSystem& RequireParticleSystem() const;

    std::vector<platform::Particle> _particles;
    const IGameParticleConfiguration* _config = nullptr;
    int32_t _maxParticles = 0;
    std::function<platform::Vector3()> _locateTargetMethod;
    platform::Vector3 _target;
    platform::Vector3 _offset;
};

}  // namespace quorvex
