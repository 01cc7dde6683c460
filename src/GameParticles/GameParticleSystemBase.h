/*
 * Defines the interface through which callers drive particle effects, and the base class that
 * keeps the controllers behind it. Callers name a controller by clip and optional id, give it a
 * target, then emit. A derived class supplies the target calls, the throwing lookup and the final
 * cleanup, and starts the base through Initialize.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "GameParticles/IParticleController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

// A declaration is enough here because Entry::Get is defined in the source file, where the full
// type allows the conversion to IParticleController.
class ParticleControllerBase;

class IParticleSystem {
public:
    virtual ~IParticleSystem() = default;
    // Ends when that controller's emission ends; cancellation ends it normally.
    virtual platform::Task<> EmitParticles(ParticleEmissionData emissionData, ParticleClip clip,
                                           ParticleClipId particleClipId,
                                           platform::CancellationToken cancellationToken) = 0;
    // Throws for a pair that was never added.
    virtual void Stop(ParticleClip particleClip, const ParticleClipId& particleClipId) = 0;
    // The fly-to controller calls the locator again on its updates, so whatever the function
    // captures must stay valid that long.
    virtual void SetLiveTarget(std::function<platform::Vector3()> locateTargetMethod, ParticleClip particleClip,
                               const ParticleClipId& particleClipId, platform::Vector3 offset) = 0;
    virtual void SetTarget(platform::Vector3 target, ParticleClip particleClip, const ParticleClipId& particleClipId,
                           platform::Vector3 offset) = 0;
    // A pair already present, or a clip without a template, is logged and otherwise ignored.
    virtual void AddController(ParticleClip clip, const ParticleClipId& particleClipId) = 0;
    virtual void RemoveController(ParticleClip particleClip, const ParticleClipId& particleClipId) = 0;
    // Whether that pair has a controller to target and emit with.
    virtual bool HasController(ParticleClip particleClip, const ParticleClipId& particleClipId) const = 0;
    virtual void Dispose() = 0;
};

// One controller per (clip, id), cloned from the configuration's templates under one root.
class GameParticleSystemBase : public IParticleSystem {
public:
    // The data and id are taken by value because the coroutine can outlast the caller's own
    // variables.
    platform::Task<> EmitParticles(ParticleEmissionData emissionData, ParticleClip clip, ParticleClipId particleClipId,
                                   platform::CancellationToken cancellationToken) override;
    void Stop(ParticleClip particleClip, const ParticleClipId& particleClipId) override;
    void AddController(ParticleClip clip, const ParticleClipId& particleClipId) override;
    void RemoveController(ParticleClip particleClip, const ParticleClipId& particleClipId) override;
    bool HasController(ParticleClip particleClip, const ParticleClipId& particleClipId) const override;
    void Dispose() override;

    // Counts entries, including one whose controller has been destroyed elsewhere.
    size_t controllerCount() const { return _particleControllers.size(); }

protected:
    using Key = std::pair<ParticleClip, ParticleClipId>;

    // Called at the end of Dispose, after the controllers have been destroyed.
    virtual void OnDisposed() = 0;
    virtual IParticleController& GetParticleController(ParticleClip clip, const ParticleClipId& particleClipId) = 0;

    // To be called once _config and _coinControllerRoot are set. The depth is kept for controllers
    // added later.
    void Initialize(float zLayer);
    // The registered controller, or none.
    IParticleController* FindParticleController(ParticleClip clip, const ParticleClipId& particleClipId) const;

    // Not owned: the configuration must outlive this system.
    const IGameParticleConfiguration* _config = nullptr;
    platform::ObjectRef<platform::GameObject> _coinControllerRoot;

private:
    // An empty newName leaves the clone's name unchanged.
    void CreateController(ParticleClip clip, const ParticleClipId& particleClipId, float zLayer,
                          platform::GameObject* prefab, const std::string& newName);

    struct Entry {
        platform::ObjectRef<ParticleControllerBase> controller;
        IParticleController* Get() const;
    };
    // The id is part of the key, so one clip can have several controllers, each with its own
    // target.
    std::map<Key, Entry> _particleControllers;
    // Its token is linked into each emission, so one Cancel reaches them all.
    platform::CancellationTokenSource _cts;
    float _zLayer = 0.0f;
};

}  // namespace quorvex
