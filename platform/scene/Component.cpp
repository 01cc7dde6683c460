/*
 * Turns enabling, destruction and routine requests on a component into work for the scene manager
 * or changes to its own state. Callbacks are left to the current scene, which is asked only while
 * the owning object is in a scene and no teardown is running. Mutating calls such as SetEnabled
 * and StartRoutine throw first on a destroyed component.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
    return !IsDestroyed() && _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    ThrowIfDestroyed();
    if (_enabled == value) return;
    _enabled = value;
    // The flag is stored before this exit, so a change made outside a scene is kept although no
    // callback follows.
    if (!_gameObject || !_gameObject->isInScene() || _tearingDown) return;
    auto& scene = SceneManager::Current();
    if (value) {
        // _enabledState keeps the callbacks paired: enabling is passed on only if OnEnable is not
        // already in force, disabling only if it is.
        if (_gameObject->activeInHierarchy() && !_enabledState) scene.EnableComponent(this);
    } else if (_enabledState) {
        scene.DisableComponent(this);
    }
}

CancellationToken Component::DestroyToken() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        // A token first asked for during or after teardown comes back already cancelled, since the
        // cancellation at teardown's start found no source.
        if (_tearingDown || IsDestroyed()) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

void Component::AddTeardownAction(std::function<void()> action) {
    ThrowIfDestroyed();
    _teardownActions.push_back(std::move(action));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    ThrowIfDestroyed();
    auto state = std::move(routine._state);
    if (!state) return {};
    if (!_gameObject || !_gameObject->activeInHierarchy() || !_gameObject->isInScene() || _tearingDown) {
        Log::Error("A routine cannot be started on the inactive object '" + (_gameObject ? _gameObject->name : std::string()) + "'.");
        state->Stop();
        return {};
    }
    std::erase_if(_routines, [](auto& r) { return r->finished || r->stopped; });
    // Listed before the first resume, so a routine that calls StopAllRoutines in its first step
    // stops itself too.
    _routines.push_back(state);
    RoutineHandle handle(state);
    detail::ResumeRoutine(state);
    return handle;
}

void Component::StopRoutine(const RoutineHandle& routine) {
    auto state = routine._state.lock();
    if (!state) return;
    auto it = std::find(_routines.begin(), _routines.end(), state);
    if (it == _routines.end()) return;
    state->Stop();
}

void Component::StopAllRoutines() {
    // Stopping works on a local list, so changes to _routines during the loop cannot invalidate
    // it.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& state : routines) state->Stop();
}

void Component::DestroyDeferred() {
    if (_gameObject && !_gameObject->isInScene()) {
        Log::Error("Destroying assets is not permitted to avoid data loss.");
        return;
    }
    SceneManager::Current().MarkForDestroy(this);
}

void Component::DestroyImmediately() {
    if (_gameObject && _gameObject->isInScene()) {
        SceneManager::Current().TeardownComponent(this);
        return;
    }
    if (_gameObject) {
        std::erase_if(_gameObject->_components, [this](auto& c) { return c.get() == this; });
        ++_gameObject->_componentChanges;
    }
    SceneManager::StructureChanged();
    MarkDestroyed();
    _gameObject = nullptr;
}

}  // namespace platform
