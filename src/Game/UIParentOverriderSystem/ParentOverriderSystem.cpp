/*
 * Serves the four requests around one overrider parent, which a move request creates on demand and
 * a remove request destroys. The reference to that parent is the only state that changes, so with
 * no live parent, toggle and remove do nothing.
 */
#include "Game/UIParentOverriderSystem/ParentOverriderSystem.h"

#include <utility>

#include "platform/scene/Transform.h"

namespace quorvex {

ParentOverriderSystem::ParentOverriderSystem(std::shared_ptr<RootHandler> uiRootHandler,
                                             platform::ObjectRef<platform::GameObject> overriderParentPrefab)
    : _uiRootService(std::move(uiRootHandler)), _overriderParentPrefab(std::move(overriderParentPrefab)) {}

ParentOverriderResponse ParentOverriderSystem::Invoke(const ParentOverriderRequest& request) {
    platform::GameObject* parent = _instantiateOverriderParent.Get();
    // A parent with no children left is replaced instead of reused, so its next use starts from a
    // fresh clone of the template.
    if (parent && parent->childCount() == 0) {
        platform::Object::Destroy(parent);
        _instantiateOverriderParent = nullptr;
        parent = nullptr;
    }
    if (!parent) {
        UIRootRequest rootRequest;
        rootRequest.rootType = UIRootRequest::RootType::Camera;
        platform::Transform* root = _uiRootService->Invoke(rootRequest).rootTransform.Get();
        parent = platform::Instantiate(_overriderParentPrefab.Get(), root, false);
        _instantiateOverriderParent = parent;
    }
    // The parent is prepared even if the element is gone. Such a call leaves an empty parent,
    // which the next move destroys and replaces.
    if (platform::Transform* element = request.objectTransform.Get()) element->SetParent(parent->transform(), true);
    return {};
}

ReparentOverriderResponse ParentOverriderSystem::Invoke(const ReparentOverriderRequest& request) {
    if (platform::Transform* element = request.objectTransform.Get()) element->SetParent(request.oldParent.Get(), true);
    return {};
}

// Elements still under the parent are destroyed with it, so callers must move back what they want
// to keep first.
RemoveOverriderResponse ParentOverriderSystem::Invoke(const RemoveOverriderRequest&) {
    // Forgotten at once: the destroyed parent lives to the end of the frame, and a move in that
    // frame must not hand its element over to be destroyed with it.
    if (platform::GameObject* parent = _instantiateOverriderParent.Get()) platform::Object::Destroy(parent);
    _instantiateOverriderParent = nullptr;
    return {};
}

ToggleOverriderResponse ParentOverriderSystem::Invoke(const ToggleOverriderRequest& request) {
    // The setting is not remembered: with no live parent the request has no effect on one created
    // later.
    if (platform::GameObject* parent = _instantiateOverriderParent.Get()) parent->SetActive(request.shouldEnable);
    return {};
}

}  // namespace quorvex
