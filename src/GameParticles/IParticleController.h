/*
 * Defines what the particle system needs from a controller and from its configuration. A
 * controller is initialized once with the configuration and a depth, then receives emission
 * requests carrying a source point, a count and callbacks.
 */
#pragma once

#include <functional>
#include <string>

#include "GameParticles/ParticleClip.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace quorvex {

class IGameParticleConfiguration;

class IParticleController {
public:
    struct ParticleEmissionData {
        platform::Vector3 from;
        // The fly-to controller ignores a request below one.
        int32_t particleNo = 0;
        // Called per particle after its lifetime, while the finished callback runs once for the
        // whole emission.
        std::function<void()> particleDeathCallback;
        std::function<void()> particleBirthCallback;
        std::function<void()> particleFinishedCallback;
        std::string text;
    };

    virtual ~IParticleController() = default;
    virtual void Initialize(const IGameParticleConfiguration* config, float zLayer) = 0;
    virtual platform::Task<> Emit(ParticleEmissionData emissionData, platform::CancellationToken cancellationToken) = 0;
    virtual void Stop() = 0;
    // The system treats a null result as a controller that no longer exists.
    virtual platform::Component* GetSceneComponent() = 0;
};

using ParticleEmissionData = IParticleController::ParticleEmissionData;

// Controller templates by clip, each an object carrying a ParticleControllerBase.
using ParticleControllerPrefabs = platform::SerializableDictionary<ParticleClip, platform::ObjectRef<platform::GameObject>>;

class IGameParticleConfiguration {
public:
    virtual ~IGameParticleConfiguration() = default;
    // Returned by value, so keep the result in a local while using references into it.
    virtual ParticleControllerPrefabs GetControllerPrefabs() const = 0;
};

}  // namespace quorvex
