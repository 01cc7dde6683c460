/*
 * Runs the lifecycle of the objects and components in a scene. Root trees enter through AddRoots,
 * which registers them, works out their active flags and only then runs creation callbacks; frame
 * hooks later drive starts, updates and deferred destruction. Callbacks may change the scene at
 * nearly every step, so the loops that call them walk copies or moved-out lists and check each
 * component again before its call. The structure version tells when the cached update lists are
 * stale, and _passDepth tells teardown to hold removed components until the outermost pass ends.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTypeIndex.h"

namespace platform {
namespace {

// Shared by all scene managers in the process, so order numbers are not reused when a new manager
// takes over. The first object gets 1.
uint64_t lastSceneOrder = 0;

// Lists parents before their children. The strong references keep the listed objects alive while
// callbacks run over the list.
void PreOrder(const std::shared_ptr<GameObject>& object, std::vector<std::shared_ptr<GameObject>>& out) {
    out.push_back(object);
    for (int i = 0; i < object->childCount(); ++i) PreOrder(object->GetChild(i)->KeepAlive(), out);
}

// Lists children before their parents, the order in which teardown calls OnDestroy.
void PostOrder(const std::shared_ptr<GameObject>& object, std::vector<std::shared_ptr<GameObject>>& out) {
    for (int i = 0; i < object->childCount(); ++i) PostOrder(object->GetChild(i)->KeepAlive(), out);
    out.push_back(object);
}

// Takes a snapshot, so that a callback may add or remove components while the caller is still
// walking the list.
std::vector<std::shared_ptr<Component>> ComponentsOf(const GameObject& object) {
    std::vector<std::shared_ptr<Component>> list;
    list.reserve(static_cast<size_t>(object.componentCount()));
    for (int i = 0; i < object.componentCount(); ++i) list.push_back(object.GetComponentAt(i)->KeepAlive());
    return list;
}

}  // namespace

// Each hook captures this, so the subscriptions are kept as members and dropped in the destructor.
SceneManager::SceneManager() {
    auto& runtime = Runtime::Current();
    _subscriptions.push_back(runtime.AddFrameHook(FrameHook::Start, [this] { RunStarts(); }));
    _subscriptions.push_back(runtime.AddFrameHook(FrameHook::ComponentUpdate, [this] { RunUpdates(false); }));
    _subscriptions.push_back(runtime.AddFrameHook(FrameHook::ComponentLateUpdate, [this] { RunUpdates(true); }));
    _subscriptions.push_back(runtime.AddDestructionHook([this] { return RunDestruction(); }));
    _subscriptions.push_back(runtime.AddFrameHook(FrameHook::QuitTeardown, [this] { TeardownAll(); }));
    _subscriptions.push_back(runtime.focusChanged.Subscribe([this](bool focused) { SendFocus(focused); }));
    _subscriptions.push_back(runtime.pauseChanged.Subscribe([this](bool paused) { SendPause(paused); }));
    _subscriptions.push_back(runtime.quitting.Subscribe([this] { SendQuit(); }));
    _subscriptions.push_back(runtime.lowMemory.Subscribe([this] { SendLowMemory(); }));
}

// Teardown goes first because it still withdraws components from the indexes. Only then are the
// indexes cut loose, so that one outliving the manager holds no pointer to it.
SceneManager::~SceneManager() {
    TeardownAll();
    for (auto* index : _indexes) index->_scene = nullptr;
    _indexes.clear();
    _subscriptions.clear();
}

SceneManager& SceneManager::Current() {
    RequireMainThread("The scene");
    return Runtime::Current().Module<SceneManager>();
}

// Unlike Current, this does not insist on the main thread and returns null when there is no
// runtime.
SceneManager* SceneManager::TryCurrent() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Module<SceneManager>() : nullptr;
}

std::vector<GameObject*> SceneManager::GetRootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& root : _roots) {
        if (!root->IsDestroyed()) roots.push_back(root.get());
    }
    return roots;
}

void SceneManager::MarkPersistent(GameObject* root) {
    if (!root || root->IsDestroyed()) throw ArgumentNullException("root");
    // Persistence is a matter for whole trees: DestroyNonPersistentRoots looks at the flag of
    // roots only, so a child or an object outside the scene is refused with a warning.
    if (root->_parent || !root->_inScene) {
        Log::Warning("Only a root object of the scene can be made persistent: '" + root->name + "'");
        return;
    }
    root->_persistent = true;
}

void SceneManager::DestroyNonPersistentRoots() {
    // Works on a copy, because teardown runs callbacks that may add or remove roots.
    auto roots = _roots;
    for (auto& root : roots) {
        if (!root->_persistent) TeardownObject(root.get());
    }
}

// All roots are registered and have their flags set before the first callback runs, so an OnCreate
// in the first tree already finds the later trees in the scene.
void SceneManager::AddRoots(const std::vector<std::shared_ptr<GameObject>>& roots) {
    for (const auto& root : roots) {
        AddRoot(root);
        Introduce(root);
    }
    for (const auto& root : roots) RunCreationCallbacks(root);
}

void SceneManager::AddRoot(const std::shared_ptr<GameObject>& object) {
    StructureChanged();
    object->_parent = nullptr;
    object->_transform->InvalidateWorld();
    _roots.push_back(object);
}

void SceneManager::Register(GameObject* object) {
    StructureChanged();
    // Dead entries are swept out once the list has outgrown the last live count: with 100 live
    // then, the sweep waits until there are more than 264 entries. This keeps the cost per
    // registration low.
    if (_created.size() > 2 * _liveAtLastCompaction + 64) {
        std::erase_if(_created, [](const std::weak_ptr<GameObject>& weak) {
            auto object = weak.lock();
            return !object || object->IsDestroyed();
        });
        _liveAtLastCompaction = _created.size();
    }
    _created.push_back(object->KeepAlive());
    object->_sceneOrder = ++lastSceneOrder;
    // Components already on the object are offered here, since the indexes learn of them only once
    // their object is in the scene.
    if (_indexes.empty()) return;
    for (auto& component : object->_components) {
        if (!component->IsDestroyed()) OfferToIndexes(component.get(), object);
    }
}

void SceneManager::OfferToIndexes(Component* component, GameObject* owner) {
    for (auto* index : _indexes) index->Offer(component, owner);
}

void SceneManager::WithdrawFromIndexes(Component* component, const GameObject* owner) {
    for (auto* index : _indexes) index->Withdraw(component, owner);
}

// Sweeping _created keeps its order, so the result follows registration. The pointers do not keep
// the objects alive.
std::vector<GameObject*> SceneManager::ActiveObjectsInCreationOrder() {
    std::vector<GameObject*> active;
    for (const auto& weak : _created) {
        auto object = weak.lock();
        if (object && !object->IsDestroyed() && object->_activeInHierarchy) active.push_back(object.get());
    }
    return active;
}

std::vector<std::shared_ptr<GameObject>> SceneManager::UpdateActiveFlags(GameObject* object) {
    const bool parentActive = !object->_parent || object->_parent->_activeInHierarchy;
    const bool nowActive = object->_activeSelf && parentActive;
    std::vector<std::shared_ptr<GameObject>> changed;
    // If the object's own result does not change, nothing below it can change either, and the
    // empty list tells RefreshActive to run no callbacks.
    if (nowActive == object->_activeInHierarchy) return changed;
    StructureChanged();
    // Every flag of the subtree turns first, so a callback sees the whole new state.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        at->_activeInHierarchy = nowActive;
        changed.push_back(at->KeepAlive());
        for (auto it = at->_children.rbegin(); it != at->_children.rend(); ++it) {
            // A child switched off by itself was inactive before and stays so, hence its whole
            // subtree is left out. Pushing in reverse makes the stack give the children back in
            // their order.
            if ((*it)->_activeSelf) stack.push_back(it->get());
        }
    }
    return changed;
}

// Sets the flags of the whole subtree without comparing old values, as needed for objects new to
// the scene. The parent's flag must be set before the recursion, because each child reads it.
void SceneManager::ComputeActiveFlags(GameObject* top) {
    StructureChanged();
    const bool parentActive = !top->_parent || top->_parent->_activeInHierarchy;
    top->_activeInHierarchy = top->_activeSelf && parentActive;
    for (auto& child : top->_children) ComputeActiveFlags(child.get());
}

void SceneManager::RefreshActive(GameObject* object) {
    auto changed = UpdateActiveFlags(object);
    // Objects outside the scene get their flags updated but no callbacks; those come when AddRoots
    // or another caller introduces them.
    if (changed.empty() || !object->_inScene) return;
    RunActivationCallbacks(changed, object->_activeInHierarchy);
}

void SceneManager::RunActivationCallbacks(const std::vector<std::shared_ptr<GameObject>>& objects, bool activated) {
    for (const auto& at : objects) {
        for (const auto& component : ComponentsOf(*at)) {
            // An earlier callback in this loop may have destroyed the component, detached it or
            // begun its teardown.
            if (component->IsDestroyed() || component->_gameObject != at.get() || component->_tearingDown) continue;
            if (activated) {
                // The flag is read again because a callback may have switched the object off since
                // the list was made.
                if (at->_activeInHierarchy) ActivateComponent(component.get());
            } else {
                if (component->_enabledState) DisableComponent(component.get());
                // Routines stop even on a component that was not enabled, and after OnDisable, so
                // one started in that callback is stopped as well.
                component->StopAllRoutines();
            }
        }
    }
}

// Flags come last, when the whole tree is registered. No component callback is run here, which
// lets AddRoots bring in several trees before any of them reacts.
void SceneManager::Introduce(const std::shared_ptr<GameObject>& top) {
    std::vector<std::shared_ptr<GameObject>> objects;
    PreOrder(top, objects);
    for (auto& object : objects) {
        object->_inScene = true;
        Register(object.get());
    }
    ComputeActiveFlags(top.get());
}

void SceneManager::RunCreationCallbacks(const std::shared_ptr<GameObject>& top) {
    std::vector<std::shared_ptr<GameObject>> objects;
    PreOrder(top, objects);
    // Components on inactive objects are not created yet; their OnCreate waits until the object is
    // first activated.
    std::erase_if(objects, [](auto& object) { return !object->_activeInHierarchy; });
    RunActivationCallbacks(objects, true);
}

void SceneManager::ActivateComponent(Component* component) {
    if (!component->_created) {
        // Set before the call, so that an OnCreate which leads back here does not run a second
        // time.
        component->_created = true;
        RunGuarded([&] { component->OnCreate(); });
    }
    // OnCreate may have destroyed the component, switched it off or already caused it to be
    // enabled, so every condition is tested after it.
    if (component->IsDestroyed() || component->_tearingDown) return;
    if (component->_enabled && !component->_enabledState && component->_gameObject &&
        component->_gameObject->_activeInHierarchy) {
        EnableComponent(component);
    }
}

void SceneManager::EnableComponent(Component* component) {
    // A component enabled before its creation takes the way through ActivateComponent, which runs
    // OnCreate and then comes back here with _created set, so the detour happens once.
    if (!component->_created) {
        ActivateComponent(component);
        return;
    }
    // The state changes before the callback. If OnEnable disables the component again, the state
    // ends as false and RunStarts passes over the queued start.
    component->_enabledState = true;
    RunGuarded([&] { component->OnEnable(); });
    QueueStart(component);
}

void SceneManager::DisableComponent(Component* component) {
    component->_enabledState = false;
    RunGuarded([&] { component->OnDisable(); });
}

// OnStart runs once in a component's life, and the two flags keep it from being queued twice. The
// queue holds weak references, so waiting for a start does not keep a component alive.
void SceneManager::QueueStart(Component* component) {
    if (component->_started || component->_startQueued) return;
    component->_startQueued = true;
    _startQueue.push_back(std::static_pointer_cast<Component>(component->KeepAlive()));
}

void SceneManager::MarkForDestroy(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        if (object->_destroyMarked || object->_tearingDown) return;
        object->_destroyMarked = true;
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        if (component->_destroyMarked || component->_tearingDown) return;
        component->_destroyMarked = true;
    }
    // The strong reference keeps the target readable until RunDestruction gets to it, even if its
    // owner lets go earlier.
    _marked.push_back(target->shared_from_this());
}

// Works in stages over the whole subtree: mark everything, stop routines and cancel, disable, call
// OnDestroy from the leaves up, and only then cut the links. Until that last stage the callbacks
// can still reach their object, parent and children.
void SceneManager::TeardownObject(GameObject* top) {
    if (top->IsDestroyed() || top->_tearingDown) return;
    auto keep = top->KeepAlive();
    StructureChanged();
    std::vector<std::shared_ptr<GameObject>> preOrder, postOrder;
    PreOrder(keep, preOrder);
    PostOrder(keep, postOrder);
    // Marked before any callback runs, so a callback that destroys something in this subtree
    // returns at once instead of starting a second teardown.
    for (auto& object : preOrder) object->_tearingDown = true;

    std::vector<std::vector<std::shared_ptr<Component>>> components;
    for (auto& object : preOrder) {
        components.push_back(ComponentsOf(*object));
        for (auto& component : components.back()) {
            component->_tearingDown = true;
            component->StopAllRoutines();
            if (component->_destroySource) RunGuarded([&] { component->_destroySource->Cancel(); });
        }
    }
    // Every enabled component gets its OnDisable, parents first, before the first OnDestroy of the
    // subtree.
    for (size_t i = 0; i < preOrder.size(); ++i) {
        for (auto& component : components[i]) {
            if (component->_enabledState && !component->IsDestroyed()) DisableComponent(component.get());
        }
    }
    for (auto& object : postOrder) {
        // The components are listed afresh rather than taken from the earlier lists, which would
        // miss those added by callbacks.
        for (auto& component : ComponentsOf(*object)) {
            if (!component->_tearingDown) {
                // Added during this teardown: it goes on its own.
                TeardownComponent(component.get());
                continue;
            }
            if (component->IsDestroyed()) continue;
            // A component whose OnCreate never ran, for instance on an object that was never
            // active, gets no OnDestroy either.
            if (component->_created) RunGuarded([&] { component->OnDestroy(); });
            // The actions are moved out first, so one that registers another does not disturb the
            // loop.
            auto actions = std::move(component->_teardownActions);
            for (auto& action : actions) RunGuarded(action);
        }
        // Children added under a dying parent meanwhile go with it.
        for (auto& child : std::vector(object->_children)) {
            if (!child->_tearingDown) TeardownObject(child.get());
        }
    }

    // Only the top has to leave a list that lives on; the lists below it are cleared further down.
    // The reference taken at the start keeps the top alive past this point.
    if (auto* siblings = top->Siblings()) std::erase_if(*siblings, [&](auto& s) { return s.get() == top; });
    // Raised again because the callbacks ran after the first call and the links change only now.
    StructureChanged();
    for (auto& object : preOrder) {
        for (auto& component : object->_components) {
            // The index is given the owner, so this comes before the component loses its link to
            // it.
            if (!_indexes.empty()) WithdrawFromIndexes(component.get(), object.get());
            component->MarkDestroyed();
            component->_gameObject = nullptr;
        }
        // Passes walk plain pointers, so during one the references are handed to _keptForPass
        // instead of being dropped by the clear below.
        if (_passDepth > 0) {
            for (auto& component : object->_components) _keptForPass.push_back(std::move(component));
        }
        object->_components.clear();
        ++object->_componentChanges;
        object->_children.clear();
        object->_parent = nullptr;
        object->_transform->InvalidateWorld();
        object->_transform->MarkDestroyed();
        object->_transform->_gameObject = nullptr;
        object->MarkDestroyed();
        object->_activeInHierarchy = false;
    }
}

// Follows the same order as TeardownObject for a single component. The local reference keeps it
// alive after its owner's list lets go of it.
void SceneManager::TeardownComponent(Component* component) {
    if (component->IsDestroyed() || component->_tearingDown) return;
    auto keep = component->KeepAlive();
    StructureChanged();
    component->_tearingDown = true;
    component->StopAllRoutines();
    if (component->_destroySource) RunGuarded([&] { component->_destroySource->Cancel(); });
    if (component->_enabledState) DisableComponent(component);
    if (component->_created) RunGuarded([&] { component->OnDestroy(); });
    auto actions = std::move(component->_teardownActions);
    for (auto& action : actions) RunGuarded(action);
    // Read after the callbacks have run, so the component is removed from the object it belongs to
    // at this point.
    if (GameObject* owner = component->_gameObject) {
        if (!_indexes.empty()) WithdrawFromIndexes(component, owner);
        if (_passDepth > 0) _keptForPass.push_back(keep);
        std::erase_if(owner->_components, [&](auto& c) { return c.get() == component; });
        ++owner->_componentChanges;
        StructureChanged();
    }
    component->MarkDestroyed();
    component->_gameObject = nullptr;
}

// Returns whether there was anything to handle. Objects marked by callbacks during the teardown
// land in the emptied list and wait for the next call.
bool SceneManager::RunDestruction() {
    if (_marked.empty()) return false;
    auto marked = std::move(_marked);
    _marked.clear();
    for (auto& target : marked) {
        // A child marked together with its parent may already be gone with it when its turn comes.
        if (target->IsDestroyed()) continue;
        if (auto* object = dynamic_cast<GameObject*>(target.get())) TeardownObject(object);
        else if (auto* component = dynamic_cast<Component*>(target.get())) TeardownComponent(component);
    }
    return true;
}

void SceneManager::TeardownAll() {
    // Teardown may make new roots; a bounded number of rounds guards against one that always does.
    for (int round = 0; round < 100 && !_roots.empty(); ++round) {
        auto roots = _roots;
        for (auto& root : roots) TeardownObject(root.get());
    }
    _marked.clear();
    _startQueue.clear();
}

void SceneManager::RunStarts() {
    // The queue is taken out first, so a component enabled by an OnStart is queued for the next
    // run and not added to this one.
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (auto& weak : queue) {
        auto component = weak.lock();
        if (!component) continue;
        // Cleared before the checks: a component that is disabled now loses its place, and
        // enabling it later queues it again.
        component->_startQueued = false;
        if (component->IsDestroyed() || component->_started || !component->_enabledState) continue;
        component->_started = true;
        RunGuarded([&] { component->OnStart(); });
    }
}

template <typename Call>
void SceneManager::ForEachLiveComponent(Call&& call) {
    // The lists are kept between passes so that a steady frame allocates nothing; a pass started
    // from a callback (a pause sent during an update) takes fresh ones. Components are listed by
    // plain pointer, with no reference-count traffic: one torn down meanwhile is kept alive by
    // _keptForPass until the outermost pass is over.
    auto pass = std::move(_passBuffer);
    auto stack = std::move(_stackBuffer);
    pass.clear();
    stack.clear();
    // Roots and children are pushed in reverse, so the stack yields them in scene order, parents
    // before children. An inactive object cuts off its whole subtree.
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        if (!at->_activeInHierarchy) continue;
        for (auto& component : at->_components) pass.push_back(component.get());
        for (auto it = at->_children.rbegin(); it != at->_children.rend(); ++it) stack.push_back(it->get());
    }
    ++_passDepth;
    struct PassEnd {
        SceneManager& scene;
        ~PassEnd() {
            if (--scene._passDepth > 0) return;
            // Taken out first: a destructor run here sees no pass and keeps nothing.
            const auto released = std::move(scene._keptForPass);
        }
    } passEnd{*this};
    for (Component* component : pass) {
        // Tested at the moment of the call, since earlier calls in the pass may have changed it.
        // Having started is not required here, unlike for updates.
        if (component->IsDestroyed() || component->_tearingDown || !component->_enabledState) continue;
        call(*component);
    }
    pass.clear();
    // A nested pass may have put its own buffer back meanwhile; the one with more room is kept.
    if (pass.capacity() > _passBuffer.capacity()) _passBuffer = std::move(pass);
    if (stack.capacity() > _stackBuffer.capacity()) _stackBuffer = std::move(stack);
}

void SceneManager::RefreshUpdatables() {
    // While the structure version stands still the lists are reused, so a steady frame does not
    // walk the scene.
    if (_updatablesKnown && _updatablesVersion == _structureVersion) return;
    auto stack = std::move(_stackBuffer);
    stack.clear();
    _updatables.clear();
    _lateUpdatables.clear();
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        if (!at->_activeInHierarchy) continue;
        for (auto& component : at->_components) {
            // Disabled components and those not yet started are listed too. RunUpdates tests these
            // states at each call, so enabling a component does not need a new list.
            if (component->_hasUpdate) _updatables.push_back(component.get());
            if (component->_hasLateUpdate) _lateUpdatables.push_back(component.get());
        }
        for (auto it = at->_children.rbegin(); it != at->_children.rend(); ++it) stack.push_back(it->get());
    }
    if (stack.capacity() > _stackBuffer.capacity()) _stackBuffer = std::move(stack);
    _updatablesVersion = _structureVersion;
    _updatablesKnown = true;
}

void SceneManager::RunUpdates(bool late) {
    // The same components a walk of the scene would list now, in its order: a component is
    // listed while it is on an active object of the scene, and any teardown or change of the
    // hierarchy makes the list again. What a callback destroys meanwhile is kept alive by
    // _keptForPass until the pass is over; what it adds waits for the next pass, as on a walk.
    RefreshUpdatables();
    std::vector<Component*>& list = late ? _lateUpdatables : _updatables;
    // Moved out, so that a rebuild set off inside a callback does not alter the list being walked.
    auto pass = std::move(list);
    ++_passDepth;
    struct PassEnd {
        SceneManager& scene;
        ~PassEnd() {
            // With passes nested, only the outermost one releases what was kept, because the outer
            // lists may still point to it.
            if (--scene._passDepth > 0) return;
            const auto released = std::move(scene._keptForPass);
        }
    } passEnd{*this};
    const auto lacks = [late](const Component* component) {
        return late ? !component->_hasLateUpdate : !component->_hasUpdate;
    };
    bool lacking = false;
    for (Component* component : pass) {
        // An enabled component gets no update until RunStarts has reached it, so OnStart comes
        // before the first OnUpdate.
        if (component->IsDestroyed() || component->_tearingDown || !component->_enabledState || !component->_started) continue;
        if (lacks(component)) continue;
        RunGuarded([&] { late ? component->OnLateUpdate() : component->OnUpdate(); });
        // The base class's callback says the class has none: the next passes skip the component.
        lacking = lacking || lacks(component);
    }
    // Everything in the pass is kept alive until it ends, so its flags can still be read.
    if (lacking) std::erase_if(pass, lacks);
    // Kept for the next pass, which makes it again if a callback changed the structure.
    list = std::move(pass);
}

void SceneManager::SendFocus(bool focused) {
    // Each call is guarded on its own, so a failure in one component does not keep the message
    // from the others.
    ForEachLiveComponent([focused](Component& component) { RunGuarded([&] { component.OnAppFocus(focused); }); });
}

void SceneManager::SendPause(bool paused) {
    ForEachLiveComponent([paused](Component& component) { RunGuarded([&] { component.OnAppPause(paused); }); });
}

void SceneManager::SendQuit() {
    ForEachLiveComponent([](Component& component) { RunGuarded([&] { component.OnAppQuit(); }); });
}

void SceneManager::SendLowMemory() {
    ForEachLiveComponent([](Component& component) { RunGuarded([&] { component.OnAppLowMemory(); }); });
}

}  // namespace platform
