/*
 * Creates, finds, runs and removes particle controllers, kept in a map keyed by clip and optional
 * id. Initialize clones the non-dynamic templates without an id, and AddController clones one more
 * for a given id; both go through CreateController. EmitParticles ties each emission to the
 * caller's token and to the system's own, which Dispose cancels before it destroys the
 * controllers.
 */
#include "GameParticles/GameParticleSystemBase.h"

#include "GameParticles/ParticleControllerBase.h"
#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"

namespace quorvex {

namespace {

// For messages only: an absent id and an empty one print alike, yet they are different keys in the
// map.
std::string IdText(const ParticleClipId& id) { return id.value_or(""); }

// False for a null controller, for one without a scene component and for one whose component is
// destroyed.
bool Exists(IParticleController* controller) {
    auto* component = controller ? controller->GetSceneComponent() : nullptr;
    return component && !component->IsDestroyed();
}

}  // namespace

IParticleController* GameParticleSystemBase::Entry::Get() const { return controller.Get(); }

void GameParticleSystemBase::Initialize(float zLayer) {
    _cts = platform::CancellationTokenSource();
    _particleControllers.clear();
    _zLayer = zLayer;
    const auto prefabs = _config->GetControllerPrefabs();
    for (size_t i = 0; i < prefabs.Count(); ++i) {
        auto* prefab = prefabs.Values()[i].Get();
        auto* controller = prefab ? prefab->GetComponent<ParticleControllerBase>() : nullptr;
        // Dynamic templates get no controller at start; AddController creates theirs on request.
        if (controller && controller->IsDynamic()) continue;
        CreateController(prefabs.Keys()[i], std::nullopt, zLayer, prefab, {});
    }
}

void GameParticleSystemBase::CreateController(ParticleClip clip, const ParticleClipId& particleClipId, float zLayer,
                                              platform::GameObject* prefab, const std::string& newName) {
    // Without a root the clone is created with no parent.
    auto* clone = platform::Instantiate(prefab, _coinControllerRoot.Get() ? _coinControllerRoot.Get()->transform() : nullptr);
    auto* controller = clone->GetComponent<ParticleControllerBase>();
    if (!controller) throw platform::InvalidCastException();
    if (!newName.empty()) clone->name = newName;
    // Done before the map insertion, so a registered controller has already been initialized.
    controller->Initialize(_config, zLayer);
    // emplace does not replace an existing entry, it reports false. AddController tests the pair
    // beforehand, so a repeated call there warns instead of throwing here.
    if (!_particleControllers.emplace(Key{clip, particleClipId}, Entry{controller}).second) {
        throw platform::ArgumentException("An item with the same key has already been added. Key: [" + ToString(clip) +
                                          ", " + IdText(particleClipId) + "]");
    }
}

IParticleController* GameParticleSystemBase::FindParticleController(ParticleClip clip,
                                                                    const ParticleClipId& particleClipId) const {
    // The match is exact: asking for an id never falls back to the controller registered without
    // one. The result can also be null when the entry's object is gone.
    auto found = _particleControllers.find(Key{clip, particleClipId});
    return found == _particleControllers.end() ? nullptr : found->second.Get();
}

void GameParticleSystemBase::AddController(ParticleClip clip, const ParticleClipId& particleClipId) {
    if (_particleControllers.count(Key{clip, particleClipId})) {
        GameLogger::LogWarning("[GameParticleSystemBase] Controller " + ToString(clip) + "/" + IdText(particleClipId) +
                               " already added.");
        return;
    }
    platform::ObjectRef<platform::GameObject> found;
    platform::GameObject* prefab = _config->GetControllerPrefabs().TryGetValue(clip, found) ? found.Get() : nullptr;
    if (!prefab) {
        GameLogger::LogError("[GameParticleSystemBase] Can't find controller for clip " + ToString(clip) + ".");
        return;
    }
    // A template "Coins" with id "shop" gives a clone named "Coins (shop)".
    CreateController(clip, particleClipId, _zLayer, prefab, prefab->name + " (" + IdText(particleClipId) + ")");
}

void GameParticleSystemBase::RemoveController(ParticleClip particleClip, const ParticleClipId& particleClipId) {
    auto found = _particleControllers.find(Key{particleClip, particleClipId});
    // Removing an unknown pair does nothing, whereas Stop throws for one.
    if (found == _particleControllers.end()) return;
    // The entry goes with the object, so the pair can be added again and never reaches a dead controller.
    if (auto* controller = found->second.controller.Get()) platform::Object::Destroy(controller->gameObject());
    _particleControllers.erase(found);
}

bool GameParticleSystemBase::HasController(ParticleClip particleClip, const ParticleClipId& particleClipId) const {
    return Exists(FindParticleController(particleClip, particleClipId));
}

void GameParticleSystemBase::Stop(ParticleClip particleClip, const ParticleClipId& particleClipId) {
    auto found = _particleControllers.find(Key{particleClip, particleClipId});
    if (found == _particleControllers.end()) throw platform::KeyNotFoundException();
    if (auto* controller = found->second.Get()) controller->Stop();
}

platform::Task<> GameParticleSystemBase::EmitParticles(ParticleEmissionData emissionData, ParticleClip clip,
                                                       ParticleClipId particleClipId,
                                                       platform::CancellationToken cancellationToken) {
    // Outside the try, so the exception for an unknown pair reaches whoever awaits the task
    // instead of the log.
    IParticleController& controller = GetParticleController(clip, particleClipId);
    // Either the caller or Dispose can end the emission. The source is a local of the coroutine
    // and so lives until the emission is over.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _cts.Token()});
    try {
        if (!Exists(&controller)) throw platform::NullReferenceException();
        // Holds the component for as long as the await below is suspended.
        auto keep = controller.GetSceneComponent()->KeepAlive();
        auto emission = platform::SuppressCancellationThrow(controller.Emit(std::move(emissionData), linked.Token()));
        co_await emission;
    } catch (const platform::NullReferenceException& error) {
        GameLogger::LogException(error);
    }
}

void GameParticleSystemBase::Dispose() {
    // Cancelled first, so running emissions are told to stop before their controllers go.
    _cts.Cancel();
    for (const auto& [key, entry] : _particleControllers) {
        // Destroys the component alone, unlike RemoveController, which takes the whole game
        // object; OnDisposed deals with what remains.
        if (auto* controller = entry.controller.Get()) platform::Object::Destroy(controller);
    }
    OnDisposed();
}

}  // namespace quorvex
