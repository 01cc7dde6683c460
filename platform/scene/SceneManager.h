#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

class Component;
class GameObject;
class Object;
class SceneTypeIndex;
class Transform;

// The live scene of one runtime: its root objects, the frame's component callbacks (plugged into
// the runtime's frame hooks), deferred destruction and the application events. Made on first use
// by Current() and torn down with the runtime; what is still alive then is torn down with its
// callbacks, as on quit.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene of Runtime::Current().
    static SceneManager& Current();
    static SceneManager* TryCurrent();

    // Live roots in order, persistent ones included.
    std::vector<GameObject*> GetRootObjects() const;
    // Makes a root survive scene loads; anything else is refused with a warning.
    void MarkPersistent(GameObject* root);

    // Tears down every root that is not persistent, at once, with its callbacks.
    void DestroyNonPersistentRoots();
    // Adds detached objects (a scene read from content) as roots, then runs their creation
    // callbacks in pre-order across all of them.
    void AddRoots(const std::vector<std::shared_ptr<GameObject>>& roots);

    // Marked objects waiting for the end of the frame.
    size_t PendingDestroyCount() const { return _marked.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneTypeIndex;
    friend class Transform;

    void AddRoot(const std::shared_ptr<GameObject>& object);
    void Register(GameObject* object);
    // The type indexes hear of every component that comes into the scene or leaves it.
    void OfferToIndexes(Component* component, GameObject* owner);
    void WithdrawFromIndexes(Component* component, const GameObject* owner);
    std::vector<GameObject*> ActiveObjectsInCreationOrder();

    // Activation.
    static std::vector<std::shared_ptr<GameObject>> UpdateActiveFlags(GameObject* object);
    static void ComputeActiveFlags(GameObject* top);
    void RefreshActive(GameObject* object);
    void RunActivationCallbacks(const std::vector<std::shared_ptr<GameObject>>& objects, bool activated);
    // Brings a detached subtree into the scene (flags, creation order), callbacks not yet run.
    void Introduce(const std::shared_ptr<GameObject>& top);
    void RunCreationCallbacks(const std::shared_ptr<GameObject>& top);
    void ActivateComponent(Component* component);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void QueueStart(Component* component);

    // Destruction.
    void MarkForDestroy(Object* target);
    void TeardownObject(GameObject* object);
    void TeardownComponent(Component* component);
    bool RunDestruction();
    void TeardownAll();

    // The frame.
    void RunStarts();
    void RunUpdates(bool late);
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();
    void SendLowMemory();
    template <typename Call>
    void ForEachLiveComponent(Call&& call);
    // What a pass walks changed: the roots, an object's children or components, or which objects
    // are active in the hierarchy.
    static void StructureChanged() { ++_structureVersion; }
    // The components of the frame's update passes, in pass order, walked again only after the
    // structure changed; those seen to have neither update are left out.
    void RefreshUpdatables();

    std::vector<std::shared_ptr<GameObject>> _roots;
    std::vector<std::weak_ptr<GameObject>> _created;  // creation order, for FindAllActive
    size_t _liveAtLastCompaction = 0;
    std::vector<std::shared_ptr<Object>> _marked;
    std::vector<std::weak_ptr<Component>> _startQueue;
    // A pass holds its components by plain pointer; what is torn down while one runs is kept here
    // until the outermost pass ends.
    std::vector<Component*> _passBuffer;
    int _passDepth = 0;
    std::vector<std::shared_ptr<Component>> _keptForPass;
    std::vector<GameObject*> _stackBuffer;
    inline static uint64_t _structureVersion = 0;
    // The components with an update, and those with a late update, in the order of a walk.
    std::vector<Component*> _updatables, _lateUpdatables;
    uint64_t _updatablesVersion = 0;
    bool _updatablesKnown = false;
    std::vector<SceneTypeIndex*> _indexes;
    std::vector<Subscription> _subscriptions;
};

}  // namespace platform
