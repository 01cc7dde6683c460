#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/ObjectType.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace platform {

// Known by name: RectTransform.h reaches this file through Transform.h.
class RectTransform;

enum class TransformKind : uint8_t { Plain, Rect };

namespace detail {
class PhysicsWorld;
}

// A named node of the scene: an active flag, a layer and tag, one transform (or rect transform),
// components in the order added and children in order. Objects made here are roots of the active
// scene; objects read from templates are outside every scene and only serve as originals for
// Instantiate (they receive no callbacks).
class GameObject final : public Object {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::SceneObject;

    // A new active root of the active scene (the engine's `new GameObject(name)`).
    static GameObject* Create(std::string name = "New Game Object", TransformKind transform = TransformKind::Plain);
    // An object outside every scene, for templates that content readers build.
    static std::shared_ptr<GameObject> CreateDetached(std::string name, TransformKind transform = TransformKind::Plain);

    GameObject(std::string name, TransformKind transform);
    GameObject(const GameObject&) = delete;
    ~GameObject() override;
    ObjectKind kind() const override { return ObjectKind::SceneObject; }

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return _layer; }
    // 0 to 31; anything else is logged as an error and ignored.
    void SetLayer(int layer);
    // How many times any object has moved to another layer: unchanged, every layer is as it was.
    static uint64_t LayerChanges() { return _layerChanges.load(std::memory_order_relaxed); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activation runs OnCreate and OnEnable, deactivation OnDisable, in pre-order below it.
    void SetActive(bool value);
    bool isInScene() const { return _inScene; }
    // Rises with each object brought into a scene: the creation order that FindAllActive keeps.
    uint64_t sceneOrder() const { return _sceneOrder; }
    // Its root survives scene loads.
    bool isPersistent() const;

    Transform* transform() const {
        ThrowIfDestroyed();
        return _transform.get();
    }
    // The rect transform, or nullptr for a plain one.
    RectTransform* rectTransform() const;
    // Swaps a plain transform for a rect transform with the same local placement.
    void UseRectTransform();

    GameObject* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;

    // Runs OnCreate and OnEnable at once when the object is active in a scene.
    template <typename T>
        requires std::is_base_of_v<Component, T>
    T* AddComponent() {
        auto component = std::make_shared<T>();
        Attach(component, ObjectType::Of<T>());
        return component.get();
    }
    // A component of a type known by name (content readers, tools).
    Component* AddComponent(const ObjectType& type);

    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;

    // The first match in component order, disabled components included; subclasses match.
    template <typename T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<Transform, T>) {
            return dynamic_cast<T*>(transform());
        } else {
            for (const auto& component : _components) {
                if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
            }
            return nullptr;
        }
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // The object itself, then its descendants depth-first in pre-order. Without includeInactive,
    // inactive objects and everything below them are skipped.
    template <typename T>
    T* FindInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (T* found = child->FindInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // The object itself, then its ancestors.
    template <typename T>
    T* FindInParent(bool includeInactive = false) const {
        for (const GameObject* at = this; at; at = at->_parent) {
            if (!includeInactive && !at->_activeInHierarchy) continue;
            if (T* own = at->GetComponent<T>()) return own;
        }
        return nullptr;
    }

    // Components of active objects in the active scene, objects in creation order.
    template <typename T>
    static std::vector<T*> FindAllActive() {
        std::vector<T*> found;
        for (GameObject* object : ActiveObjectsInCreationOrder()) object->CollectOwn(found);
        return found;
    }
    // The first active object with the name, pre-order over the roots.
    static GameObject* FindByName(std::string_view name);

    // The work of the Instantiate functions below.
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                                   const Vector3* position, const Quaternion* rotation);

    std::shared_ptr<GameObject> KeepAlive() { return std::static_pointer_cast<GameObject>(shared_from_this()); }

    void DestroyDeferred() override;
    void DestroyImmediately() override;

private:
    friend class Component;
    friend class SceneManager;
    friend class Transform;
    friend class detail::PhysicsWorld;  // walks the components at every contact

    void Attach(const std::shared_ptr<Component>& component, const ObjectType& type);
    // Moves the object under the parent (a root when null) at the index (the end when out of
    // range); false when refused.
    bool MoveTo(GameObject* parent, int index);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    std::vector<std::shared_ptr<GameObject>>* Siblings() const;
    template <typename T>
    void CollectOwn(std::vector<T*>& found) const {
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* match = dynamic_cast<T*>(transform())) found.push_back(match);
        } else {
            for (const auto& component : _components) {
                if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) found.push_back(match);
            }
        }
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        CollectOwn(found);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }
    static std::vector<GameObject*> ActiveObjectsInCreationOrder();
    static std::shared_ptr<GameObject> CopyTree(const GameObject& original, ObjectRemap& remap,
                                                std::vector<std::pair<const Component*, Component*>>& components);

    std::shared_ptr<Transform> _transform;
    std::vector<std::shared_ptr<Component>> _components;
    // Grows with every change to _components. The physics keeps the components that hear contacts,
    // in order, as of such a count, so that a contact does not walk them all; an object with more
    // than fit here is walked whole.
    uint64_t _componentChanges = 0;
    uint64_t _contactHearersAt = UINT64_MAX;
    std::array<Component*, 4> _contactHearers{};
    int _contactHearerCount = -1;  // -1: too many to keep
    std::vector<std::shared_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    int _layer = 0;
    static inline std::atomic<uint64_t> _layerChanges{0};
    uint64_t _sceneOrder = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _inScene = false;
    bool _persistent = false;
    bool _destroyMarked = false;
    bool _tearingDown = false;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject()->GetComponent<T>();
}
template <typename T>
T* Component::FindInChildren(bool includeInactive) const {
    return gameObject()->FindInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::FindAllInChildren(bool includeInactive) const {
    return gameObject()->FindAllInChildren<T>(includeInactive);
}
template <typename T>
T* Component::FindInParent(bool includeInactive) const {
    return gameObject()->FindInParent<T>(includeInactive);
}

// A deep copy of the original under the parent (a root of the active scene when none), named
// "{name}(Clone)", with the original's activeSelf. References inside the copy are remapped to the
// copy. OnCreate and OnEnable run inside the call, in pre-order, when the copy is active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The copy of a component's whole object; the result is the copy's matching component.
template <typename T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// The object a reference names, seen as T: a GameObject for a component, a component of the
// object, or its transform. nullptr when it has no such part.
template <typename T>
T* CastObject(Object* object) {
    if (!object) return nullptr;
    if (auto* direct = dynamic_cast<T*>(object)) return direct;
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (!owner) {
        if (auto* component = dynamic_cast<Component*>(object)) owner = component->gameObject();
        else if (auto* placement = dynamic_cast<Transform*>(object)) owner = placement->gameObject();
    }
    if (!owner) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return owner;
    } else if constexpr (std::is_base_of_v<Transform, T> || std::is_base_of_v<Component, T>) {
        return owner->GetComponent<T>();
    } else {
        return nullptr;
    }
}

namespace detail {
Component* MatchingComponentOfCopy(const Component* original, GameObject* copy);
}

template <typename T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!original) throw ArgumentException("The Object you want to instantiate is null.", "original");
    GameObject* copy = Instantiate(original->gameObject(), parent, worldPositionStays);
    return dynamic_cast<T*>(detail::MatchingComponentOfCopy(original, copy));
}

inline Transform* Component::transform() const { return gameObject()->transform(); }

inline Transform* Transform::parent() const {
    GameObject* object = gameObject();
    return object->_parent ? object->_parent->transform() : nullptr;
}

}  // namespace platform
