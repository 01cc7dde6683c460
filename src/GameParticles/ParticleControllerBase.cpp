/*
 * Shared groundwork for controllers that drive one particle system: binding it to a configuration,
 * sizing the particle buffer, holding the target and running delayed callbacks. Initialize has to
 * come first, since it fills the configuration and buffer that the subclass works with from
 * OnInitialized on. Targets are only stored here; steering particles toward them is left to the
 * subclass.
 */
#include "GameParticles/ParticleControllerBase.h"

#include "platform/Exceptions.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void ParticleControllerBase::Initialize(const IGameParticleConfiguration* config, float zLayer) {
    _config = config;
    _maxParticles = RequireParticleSystem().main.maxParticles;
    // The buffer takes its size from the system's limit at this moment, so a later change of
    // maxParticles needs another Initialize.
    _particles.assign(static_cast<size_t>(_maxParticles), {});
    auto position = transform()->position();
    transform()->SetPosition({position.x, position.y, zLayer});
    // Runs last, so the subclass finds the configuration, buffer and z layer already set.
    OnInitialized();
}

void ParticleControllerBase::Stop() {
    if (auto* system = _particleSystem.Get()) system->Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleControllerBase::SetTargetPosition(platform::Vector3 target, platform::Vector3 offset) {
    _target = target;
    _offset = offset;
}

void ParticleControllerBase::SetLiveTargetPosition(std::function<platform::Vector3()> locateTargetMethod,
                                                   platform::Vector3 offset) {
    _locateTargetMethod = std::move(locateTargetMethod);
    _offset = offset;
}

platform::Task<> ParticleControllerBase::DispatchCallbackDelayed(float delay, std::function<void()> callback,
                                                                 platform::CancellationToken cancellationToken) {
    if (!callback) co_return;
    auto wait = platform::SuppressCancellationThrow(platform::Delay(delay, cancellationToken));
    // Cancellation arrives as a bool instead of an exception, so a cancelled wait ends the task
    // quietly without the callback.
    const bool cancelled = co_await wait;
    if (!cancelled) callback();
}

platform::ParticleSystem& ParticleControllerBase::RequireParticleSystem() const {
    auto* system = _particleSystem.Get();
    if (!system || IsDestroyed()) throw platform::NullReferenceException();
    return *system;
}

void ParticleControllerBase::DescribeFields(platform::Fields<ParticleControllerBase>& fields) {
    fields.Add("_particleSystem", &ParticleControllerBase::_particleSystem)
        .Add("_particleSystemRenderer", &ParticleControllerBase::_particleSystemRenderer)
        .Add("_isDynamic", &ParticleControllerBase::_isDynamic);
}

}  // namespace quorvex
