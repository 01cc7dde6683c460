#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {

Component::~Component() = default;

GameObject* Component::gameObject() const {
    if (IsDestroyed() || !_gameObject) ThrowDestroyed(TypeName());
    return _gameObject;
}

Transform* Component::transform() const { return gameObject()->transform(); }

bool Component::isActiveAndEnabled() const {
    return !IsDestroyed() && _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    ThrowIfDestroyed();
    if (_enabled == value) return;
    _enabled = value;
    if (!_gameObject || !_gameObject->isInScene() || _tearingDown) return;
    auto& scene = SceneManager::Current();
    if (value) {
        if (_gameObject->activeInHierarchy() && !_enabledState) scene.EnableComponent(this);
    } else if (_enabledState) {
        scene.DisableComponent(this);
    }
}

CancellationToken Component::DestroyToken() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        if (_tearingDown || IsDestroyed()) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

void Component::AddTeardownAction(std::function<void()> action) {
    ThrowIfDestroyed();
    _teardownActions.push_back(std::move(action));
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
    if (_gameObject) std::erase_if(_gameObject->_components, [this](auto& c) { return c.get() == this; });
    MarkDestroyed();
    _gameObject = nullptr;
}

}  // namespace platform
