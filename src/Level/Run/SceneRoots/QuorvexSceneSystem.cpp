/*
 * Builds the level's scene root, hands out named nodes beneath it and takes them down again. The
 * constructor creates the root and puts the fly text prefabs under it; their controllers are later
 * found by searching the root. Allocated nodes are also kept in a list, which serves lookups by
 * name and decides which nodes may be disposed. Dispose has to be called to remove the objects
 * from the scene, since the destructor destroys none of them.
 */
#include "Level/Run/SceneRoots/QuorvexSceneSystem.h"

#include <algorithm>

#include "platform/Exceptions.h"

#include "Level/Scene/QuorvexDamageFlyTextController.h"
#include "Level/Scene/QuorvexPickupFlyTextController.h"
#include "Level/Scene/PlayerView.h"

namespace quorvex {

QuorvexSceneSystem::QuorvexSceneSystem(QuorvexSceneConfiguration config) : _config(std::move(config)) {
    // The root comes first because both prefabs are instantiated as its children.
    _rootNode = platform::GameObject::Create(RootNodeName)->transform();
    // An unset prefab is skipped. The instance is not stored, as GetDamageFlyTextController finds
    // it through the root.
    if (auto* damage = _config.damageFlyTextPrefab.Get()) platform::Instantiate(damage, _rootNode.Get());
    if (auto* pickup = _config.pickupFlyTextPrefab.Get()) platform::Instantiate(pickup, _rootNode.Get());
}

QuorvexSceneSystem::~QuorvexSceneSystem() = default;

// Names are not checked for duplicates. If two nodes share one, lookups by name reach the older
// while it exists; the other is still reachable through the returned reference.
platform::ObjectRef<platform::Transform> QuorvexSceneSystem::AllocateChildRootNode(const std::string& name) {
    auto* node = platform::GameObject::Create(name);
    _additionalRootNodes.emplace_back(node);
    node->transform()->SetParent(_rootNode.Get(), false);
    return node->transform();
}

platform::ObjectRef<platform::Transform> QuorvexSceneSystem::GetRootNode() { return _rootNode; }

// Covers allocated nodes but not the root or the fly text objects, and gives null when no name
// matches.
platform::ObjectRef<platform::Transform> QuorvexSceneSystem::GetSpecificRootNode(const std::string& name) {
    auto* node = FindChildRoot(name);
    return node ? node->transform() : nullptr;
}

platform::ObjectRef<PlayerView> QuorvexSceneSystem::GetPlayerView() { return _playerView; }

// Searches on each call instead of caching, so the answer is null once the root is gone.
platform::ObjectRef<QuorvexDamageFlyTextController> QuorvexSceneSystem::GetDamageFlyTextController() {
    auto* root = _rootNode.Get();
    return root ? root->gameObject()->FindInChildren<QuorvexDamageFlyTextController>() : nullptr;
}

platform::ObjectRef<QuorvexPickupFlyTextController> QuorvexSceneSystem::GetPickupFlyTextController() {
    auto* root = _rootNode.Get();
    return root ? root->gameObject()->FindInChildren<QuorvexPickupFlyTextController>() : nullptr;
}

void QuorvexSceneSystem::SetPlayerView(platform::ObjectRef<PlayerView> playerView) {
    _playerView = std::move(playerView);
}

void QuorvexSceneSystem::DisposeChildRootNode(platform::ObjectRef<platform::Transform> node) {
    auto* transform = node.Get();
    if (!transform) return;
    auto* object = transform->gameObject();
    // Matches the object itself, not its name, so a namesake is not removed by mistake.
    auto owned = std::find_if(_additionalRootNodes.begin(), _additionalRootNodes.end(),
                              [object](const auto& entry) { return entry.raw() == object; });
    // The root is not in the list either, so passing it here throws as well.
    if (owned == _additionalRootNodes.end()) {
        throw platform::InvalidOperationException("Child system trying to dispose root node not owned by it");
    }
    // Taken off the list before it is destroyed, so that lookups by name no longer find it.
    _additionalRootNodes.erase(owned);
    platform::Object::Destroy(object);
}

// False can mean an inactive node or no node of that name.
bool QuorvexSceneSystem::GetNodeActive(const std::string& name) const {
    auto* node = FindChildRoot(name);
    return node && node->activeSelf();
}

// An unknown name is ignored without an error.
void QuorvexSceneSystem::SetNodeActive(const std::string& name, bool state) {
    if (auto* node = FindChildRoot(name)) node->SetActive(state);
}

// Works through the allocated nodes, then the root. Nodes already destroyed elsewhere give null
// and are skipped. The fly text objects are not in the list; they hang under the root and go with
// it.
void QuorvexSceneSystem::Dispose() {
    for (const auto& node : _additionalRootNodes) {
        if (auto* object = node.Get()) platform::Object::Destroy(object);
    }
    _additionalRootNodes.clear();
    if (auto* root = _rootNode.Get()) platform::Object::Destroy(root->gameObject());
}

// Walks the list in order of allocation and returns the first live match; entries whose object is
// gone are passed over.
platform::GameObject* QuorvexSceneSystem::FindChildRoot(const std::string& name) const {
    for (const auto& entry : _additionalRootNodes) {
        auto* object = entry.Get();
        if (object && object->name == name) return object;
    }
    return nullptr;
}

}  // namespace quorvex
