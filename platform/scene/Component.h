#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/CancellationToken.h"

namespace platform {

class GameObject;
class ICollisionHandler;
class ILayoutController;
class ILayoutElement;
class ITriggerHandler;
class ObjectRemap;
class ObjectType;
class SceneManager;
class Transform;
namespace detail {
class PhysicsWorld;
struct LayoutRoles;
}
template <typename Owner>
class Fields;

// The base of every component. A component lives on one GameObject and receives the engine's
// callbacks while it is in the scene, guarded one by one (a throwing callback is logged and the
// frame goes on):
//   OnCreate     once, when it first exists on an object active in the hierarchy (also when the
//                component itself is disabled);
//   OnEnable / OnDisable  as the effective state (object active in hierarchy and enabled) turns;
//   OnStart      once, at the start of the first Update after it became active and enabled (one
//                made during an Update gets it in the next frame);
//   OnUpdate / OnLateUpdate  every frame after OnStart, pre-order over the roots;
//   OnAppFocus / OnAppPause / OnAppQuit / OnAppLowMemory  while active and enabled, in hierarchy
//                order;
//   OnDestroy    at teardown, post-order, only if OnCreate ran.
// Components are made with GameObject::AddComponent<T>() or from content. To be readable from
// content (and copied field by field), a class describes its fields and registers its name once,
// in its .cpp file:
//
//     class Spinner : public platform::Component {
//     public:
//         float speed = 90.0f;
//         platform::ObjectRef<platform::GameObject> target;
//         static void DescribeFields(platform::Fields<Spinner>& fields);
//     protected:
//         void OnUpdate() override;
//     };
//
//     // Spinner.cpp, with #include "platform/scene/Fields.h":
//     void Spinner::DescribeFields(platform::Fields<Spinner>& fields) {
//         fields.Add("speed", &Spinner::speed).Add("target", &Spinner::target);
//     }
//     PLATFORM_REGISTER_TYPE(Spinner)
//
// A subclass of a described class starts with fields.Inherit<Base>(). Instantiate copies a
// component with its copy constructor, then remaps every described reference field (and those a
// RemapReferences override handles) that points inside the copied hierarchy. So a component's
// copy constructor copies its settings; the base's copy constructor copies only `enabled`.
class Component : public Object {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::ScriptComponent;

    Component() = default;
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    ~Component() override;

    ObjectKind kind() const override { return ObjectKind::ScriptComponent; }

    // Throws MissingReferenceException once the component is destroyed.
    GameObject* gameObject() const {
        if (IsDestroyed() || !_gameObject) [[unlikely]]
            ThrowDestroyed(*this);
        return _gameObject;
    }
    // Inline, defined with GameObject: read by every update of every object.
    inline Transform* transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // The object is active in the hierarchy and the component enabled.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* FindInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    template <typename T>
    T* FindInParent(bool includeInactive = false) const;

    // Cancelled as this component's teardown begins.
    CancellationToken DestroyToken();

    // Runs at teardown, after OnDestroy and whether or not OnCreate ran, in the order added: the
    // way a component owns a resource (a scope's container) that ends with its object.
    void AddTeardownAction(std::function<void()> action);

    // Runs the routine on this component at once, up to its first wait. Deactivating the object
    // or destroying it stops every routine of the component (disabling the component does not).
    // On an inactive object nothing starts and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // A strong reference for coroutines that may outlive the object in the scene.
    template <typename T = Component>
    std::shared_ptr<T> KeepAlive() {
        return std::static_pointer_cast<T>(std::static_pointer_cast<Component>(shared_from_this()));
    }

    const ObjectType* objectType() const { return _type; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The frame's passes skip a component once its class is seen to have no update of its own.
    virtual void OnUpdate() { _hasUpdate = false; }
    virtual void OnLateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnAppLowMemory() {}
    // For reference members the described fields do not cover: point those that name objects of
    // the copied hierarchy at their copies (remap.Find). Described fields are remapped already.
    virtual void RemapReferences(const ObjectRemap& /*remap*/) {}

    void DestroyDeferred() override;
    void DestroyImmediately() override;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class detail::PhysicsWorld;
    friend struct detail::LayoutRoles;

    GameObject* _gameObject = nullptr;
    const ObjectType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;       // OnCreate ran
    bool _enabledState = false;  // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroyMarked = false;
    bool _tearingDown = false;
    // Cleared when the base's empty OnUpdate / OnLateUpdate runs: the class does not override it.
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    // The contact handlers the class implements, found once by the physics world: null when it
    // has none.
    bool _contactHandlersKnown = false;
    ITriggerHandler* _triggerHandler = nullptr;
    ICollisionHandler* _collisionHandler = nullptr;
    // Likewise the layout interfaces, which every frame's layout asks of every element.
    bool _layoutRolesKnown = false;
    ILayoutElement* _layoutElement = nullptr;
    ILayoutController* _layoutController = nullptr;
    std::unique_ptr<CancellationTokenSource> _destroySource;
    std::vector<std::function<void()>> _teardownActions;
    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
};

// Every component has the enabled flag, so the two names mean one class.
using Behaviour = Component;

}  // namespace platform

// Component::transform()'s definition, wherever a component is used.
#include "platform/scene/GameObject.h"
