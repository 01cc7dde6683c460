/*
 * Gives the shared particle system its scene root and passes targets on to individual controllers.
 * A target call finds the controller for a clip and id, sets its position or locator, and tells a
 * fly-to controller which clip it plays.
 */
#include "GameParticles/GameParticleSystem.h"

#include "GameParticles/GameParticleControllerFlyToUI.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

GameParticleSystem::GameParticleSystem(const IGameParticleConfiguration& configuration) {
    // The configuration and the root must both be set before Initialize, which reads the templates
    // from one and parents the clones to the other.
    _config = &configuration;
    _coinControllerRoot = platform::GameObject::Create("Game Particle Controllers");
    Initialize(5.0f);
}

IParticleController& GameParticleSystem::GetParticleController(ParticleClip clip,
                                                               const ParticleClipId& particleClipId) {
    if (auto* controller = FindParticleController(clip, particleClipId)) return *controller;
    // An id "shop" adds "- shop" to the message; an absent or empty id adds nothing.
    const std::string id = particleClipId && !particleClipId->empty() ? "- " + *particleClipId : "";
    throw platform::NullReferenceException("[GameParticleSystem] No controller available for the given clip type. "
                                           "Clip type given = " + ToString(clip) + " " + id + "!");
}

void GameParticleSystem::SetTarget(platform::Vector3 target, ParticleClip particleClip,
                                   const ParticleClipId& particleClipId, platform::Vector3 offset) {
    auto& controller = GetParticleController(particleClip, particleClipId);
    auto* base = dynamic_cast<ParticleControllerBase*>(&controller);
    if (!base) return;
    base->SetTargetPosition(target, offset);
    // The controller picks its curves and spawn settings by this clip, so a target should be set
    // before the first emission.
    if (auto* flyToUI = dynamic_cast<GameParticleControllerFlyToUI*>(base)) flyToUI->SetClip(particleClip);
}

void GameParticleSystem::SetLiveTarget(std::function<platform::Vector3()> locateTargetMethod,
                                       ParticleClip particleClip, const ParticleClipId& particleClipId,
                                       platform::Vector3 offset) {
    auto& controller = GetParticleController(particleClip, particleClipId);
    auto* base = dynamic_cast<ParticleControllerBase*>(&controller);
    // A controller not derived from ParticleControllerBase cannot take a target, and the call then
    // does nothing.
    if (!base) return;
    base->SetLiveTargetPosition(std::move(locateTargetMethod), offset);
    if (auto* flyToUI = dynamic_cast<GameParticleControllerFlyToUI*>(base)) flyToUI->SetClip(particleClip);
}

void GameParticleSystem::OnDisposed() {
    // The clones were parented to this root when they were created, so it is removed last.
    if (auto* root = _coinControllerRoot.Get()) platform::Object::Destroy(root);
}

}  // namespace quorvex
