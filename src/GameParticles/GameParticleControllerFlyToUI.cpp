/*
 * Emits particles one at a time from a source point and steers them to a target. Emit is a
 * coroutine that stamps each new particle with its emission time in the system's custom data;
 * OnUpdate reads those stamps, leaves a particle alone during its burst, then places it by the
 * clip's curves. Both refill the shared particle and custom-data buffers from the system before
 * using them. The controller must be initialized, and a clip with parameters set, before either
 * can work.
 */
#include "GameParticles/GameParticleControllerFlyToUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// A flight start counts as missing only when both x and y are near this value, so it must lie
// outside the positions particles really take.
constexpr float Unrecorded = -9999.0f;

// The tolerance scales with the operands: near -9999 it is about 0.01, so -9999.005 still matches.
// Near zero the tiny floor takes over.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

float Now() { return platform::Runtime::Current().time(); }

}  // namespace

void GameParticleControllerFlyToUI::OnInitialized() {
    _maxParticles = RequireParticleSystem().main.maxParticles;
    _customData.clear();
    _wasInitialized = true;
    // A configuration of another type gives null here without an error; the exception comes later,
    // from GetTranslationParams.
    _castConfig = dynamic_cast<const GameParticleConfiguration*>(_config);
}

const GameParticleConfiguration::TranslationParams& GameParticleControllerFlyToUI::GetTranslationParams(
    ParticleClip clip) const {
    if (!_castConfig) throw platform::NullReferenceException();
    return _castConfig->GetTranslationParams(clip);
}

platform::Task<> GameParticleControllerFlyToUI::Emit(ParticleEmissionData emissionData,
                                                     platform::CancellationToken cancellationToken) {
    // A request below one ends here without calling the finished callback.
    if (emissionData.particleNo < 1) co_return;
    auto self = KeepAlive<GameParticleControllerFlyToUI>();
    const platform::EmitPlacement placement{
        {emissionData.from.x, emissionData.from.y, transform()->position().z}, true};
    // Copied, so a SetClip during the waits below does not alter this emission's pause; OnUpdate
    // uses whichever clip is set at that moment.
    const auto params = GetTranslationParams(_particleClip);
    float end = Now();
    float pause = params.particlesSpawnDelay;
    int32_t count = emissionData.particleNo;
    if (_particleClip == ParticleClip::CollectToCoins || _particleClip == ParticleClip::StartToCoins) {
        count = params.particlesAmount;
    }
    if (params.useCurveSpawnDelay && params.maximumParticlesSpawned != 0) {
        // The cap comes before the curve. A request for 50 with a cap of 20 emits 20 and evaluates
        // the curve at 1 - 1/20 = 0.95, and that value replaces particlesSpawnDelay.
        count = std::min(count, params.maximumParticlesSpawned);
        pause = params.customSpawnDelay.Evaluate(1.0f - 1.0f / static_cast<float>(count));
    }
    for (int32_t i = 0; i < count; ++i) {
        auto& system = RequireParticleSystem();
        system.Emit(placement, 1);
        if (emissionData.particleBirthCallback) emissionData.particleBirthCallback();
        const float now = Now();
        if (system.GetCustomData(_customData) > 0) {
            // The newest particle is taken to be the last entry. The three sentinels tell OnUpdate
            // that its flight start is still to be captured.
            _customData.back() = {Unrecorded, Unrecorded, Unrecorded, now};
            system.SetCustomData(_customData);
        }
        const int32_t live = system.GetParticles(_particles);
        const float lifetime = live > 0 ? _particles[static_cast<size_t>(live - 1)].startLifetime : 0.0f;
        // Not awaited, so the next particle need not wait for this one's death callback.
        TaskExtensions::Forget(platform::SuppressCancellationThrow(DispatchCallbackDelayed(
                                   lifetime, emissionData.particleDeathCallback, cancellationToken)),
                               "GameParticleControllerFlyToUI1");
        // Lifetimes can differ, so the latest end wins: one born at 0 living 3 ends after one born
        // at 1 living 1.5.
        end = std::max(end, now + lifetime);
        co_await platform::Delay(pause, cancellationToken);
    }
    // The loop also pauses after the last particle, so only the rest is waited: lifetime 2 and
    // pause 0.5 leave about 1.5.
    const float remaining = end - Now();
    if (remaining > 0) co_await platform::Delay(remaining, cancellationToken);
    if (emissionData.particleFinishedCallback) emissionData.particleFinishedCallback();
}

void GameParticleControllerFlyToUI::OnUpdate() {
    if (!_wasInitialized || IsDestroyed()) return;
    auto* system = _particleSystem.Get();
    if (!system) return;
    const int32_t live = system->GetParticles(_particles);
    if (live == 0) return;
    system->GetCustomData(_customData);
    const float now = Now();
    platform::Vector3 target = _target;
    if (_locateTargetMethod) {
        try {
            target = _locateTargetMethod();
        } catch (...) {
            // A locator that throws must not break the update, so the last fixed target is used
            // for this pass.
            target = _target;
        }
    }
    const float goalX = target.x + _offset.x;
    const float goalY = target.y + _offset.y;
    const auto& params = GetTranslationParams(_particleClip);
    const float burst = params.explosionSimulationTime;
    // Bounded by both buffers, since their sizes may differ.
    for (int32_t i = 0; i < live && static_cast<size_t>(i) < _customData.size(); ++i) {
        auto& particle = _particles[static_cast<size_t>(i)];
        auto& data = _customData[static_cast<size_t>(i)];
        const float lifetime = particle.startLifetime;
        if (now < data.w + burst * lifetime) continue;
        if (Approximately(data.x, Unrecorded) && Approximately(data.y, Unrecorded)) {
            // The first pass after the burst records where the flight starts. The emission time in
            // w must survive, as the burst test above reads it on every pass.
            data = {particle.position.x, particle.position.y, particle.position.z, data.w};
        }
        const float age = lifetime - particle.remainingLifetime;
        const float span = lifetime - burst * lifetime;
        // With lifetime 2 and a burst share of 0.25, the flight lasts 1.5, and age 1.25 gives t =
        // (1.25 - 0.5) / 1.5 = 0.5. A burst filling the whole lifetime leaves no span, so t is 1
        // instead of a division by zero.
        const float t = std::clamp(span > 0 ? (age - burst * lifetime) / span : 1.0f, 0.0f, 1.0f);
        particle.position = {data.x + (goalX - data.x) * params.translateX.Evaluate(t),
                             data.y + (goalY - data.y) * params.translateY.Evaluate(t), particle.position.z};
    }
    // Without this write the recorded flight starts would be lost when the buffer is next
    // refilled.
    system->SetCustomData(_customData);
    system->SetParticles(_particles, live);
}

void GameParticleControllerFlyToUI::DescribeFields(platform::Fields<GameParticleControllerFlyToUI>& fields) {
    fields.Inherit<ParticleControllerBase>();
}

PLATFORM_REGISTER_TYPE(GameParticleControllerFlyToUI)

}  // namespace quorvex
