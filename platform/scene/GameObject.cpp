/*
 * Builds, rearranges, copies and ends the objects of a scene tree. Parents hold their children
 * through shared pointers, while the pointers back to a parent or to a component's object are raw,
 * so both sides have to be updated together. Objects in a scene pass their activation, deferred
 * destruction and teardown to SceneManager; objects of a template change only their own flags and
 * lists. Copying runs in a fixed order: clone the tree, remap its references, link it into the
 * scene, place it, then run the callbacks.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/ObjectRemap.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {

std::shared_ptr<Transform> MakeTransform(TransformKind kind) {
    if (kind == TransformKind::Rect) return std::make_shared<RectTransform>();
    return std::make_shared<Transform>();
}

}  // namespace

GameObject::GameObject(std::string name_, TransformKind transform) : name(std::move(name_)), _transform(MakeTransform(transform)) {
    _transform->_gameObject = this;
}

GameObject::~GameObject() {
    SceneManager::StructureChanged();
    // Whoever still holds a part of this object holds a destroyed part, never a dangling one.
    for (auto& component : _components) {
        component->MarkDestroyed();
        component->_gameObject = nullptr;
    }
    // A child that someone else still holds outlives this object. It is left without a parent, and
    // its world placement must be worked out again because it was based on this object's
    // transform.
    for (auto& child : _children) {
        child->_parent = nullptr;
        child->_transform->InvalidateWorld();
    }
    _transform->MarkDestroyed();
    _transform->_gameObject = nullptr;
}

GameObject* GameObject::Create(std::string name, TransformKind transform) {
    auto& scene = SceneManager::Current();
    auto object = std::make_shared<GameObject>(std::move(name), transform);
    scene.AddRoot(object);
    scene.Introduce(object);
    return object.get();
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name, TransformKind transform) {
    return std::make_shared<GameObject>(std::move(name), transform);
}

void GameObject::SetLayer(int layer) {
    ThrowIfDestroyed();
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    // Only a real change counts: setting layer 5 on an object already in layer 5 leaves
    // LayerChanges() as it was, so whoever compares the count has nothing to refresh.
    if (layer != _layer) _layerChanges.fetch_add(1, std::memory_order_relaxed);
    _layer = layer;
}

void GameObject::SetActive(bool value) {
    ThrowIfDestroyed();
    if (_activeSelf == value) return;
    _activeSelf = value;
    // During teardown only the flag is stored; refreshing the hierarchy here would start
    // activation work on an object that is on its way out.
    if (_tearingDown) return;
    if (_inScene) SceneManager::Current().RefreshActive(this);
    else SceneManager::UpdateActiveFlags(this);
}

// Only the root's flag decides. A flag on an object below the root has no effect, which is why
// MoveTo writes it again when an object becomes a root.
bool GameObject::isPersistent() const {
    const GameObject* at = this;
    while (at->_parent) at = at->_parent;
    return at->_persistent;
}

RectTransform* GameObject::rectTransform() const {
    Transform* own = transform();
    return own && own->isRectTransform() ? static_cast<RectTransform*>(own) : nullptr;
}

void GameObject::UseRectTransform() {
    ThrowIfDestroyed();
    // An object that already has a rect transform keeps it, so pointers to it stay good. After a
    // real swap the old transform is marked destroyed, and holders must fetch the new one.
    if (rectTransform()) return;
    auto rect = std::make_shared<RectTransform>();
    rect->_gameObject = this;
    // What lies below a rect transform keeps no world matrix: the children forget theirs.
    _transform->InvalidateWorld();
    auto old = std::move(_transform);
    _transform = rect;
    rect->CopyPlacementFrom(*old);
    old->MarkDestroyed();
    old->_gameObject = nullptr;
}

GameObject* GameObject::GetChild(int index) const {
    ThrowIfDestroyed();
    // The negative case has to be refused before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= childCount()) throw ArgumentOutOfRangeException("index", "Transform child out of bounds");
    return _children[static_cast<size_t>(index)].get();
}

Component* GameObject::AddComponent(const ObjectType& type) {
    // This check is what makes the unchecked static cast below valid.
    if (type.kind() != ObjectKind::ScriptComponent) {
        throw ArgumentException("The type '" + type.name() + "' is not a component.", "type");
    }
    auto component = std::static_pointer_cast<Component>(type.Create());
    Attach(component, type);
    return component.get();
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) throw ArgumentOutOfRangeException("index");
    return _components[static_cast<size_t>(index)].get();
}

// The type and the back-pointer are set before anything else can reach the component: callbacks
// may ask for its object, and CopyTree reads the type to clone it. On an object outside the scene
// the work ends after listing, so no callback runs.
void GameObject::Attach(const std::shared_ptr<Component>& component, const ObjectType& type) {
    ThrowIfDestroyed();
    component->_type = &type;
    component->_gameObject = this;
    _components.push_back(component);
    ++_componentChanges;
    SceneManager::StructureChanged();
    if (!_inScene) return;
    auto& scene = SceneManager::Current();
    // Listed before its callbacks run, so that components they add come after it, as on the object.
    if (!scene._indexes.empty()) scene.OfferToIndexes(component.get(), this);
    if (_activeInHierarchy && !_tearingDown) scene.ActivateComponent(component.get());
}

// The list that holds this object: the parent's children, or the scene's roots, or nullptr for the
// root of a template. The answer depends on _parent, so it must be asked for again once that
// changes.
std::vector<std::shared_ptr<GameObject>>* GameObject::Siblings() const {
    if (_parent) return &_parent->_children;
    if (!_inScene) return nullptr;
    return &SceneManager::Current()._roots;
}

int GameObject::SiblingIndex() const {
    ThrowIfDestroyed();
    auto* siblings = Siblings();
    if (!siblings) return 0;
    auto it = std::find_if(siblings->begin(), siblings->end(), [this](auto& s) { return s.get() == this; });
    return static_cast<int>(it - siblings->begin());
}

void GameObject::SetSiblingIndex(int index) {
    ThrowIfDestroyed();
    auto* siblings = Siblings();
    if (!siblings) return;
    auto it = std::find_if(siblings->begin(), siblings->end(), [this](auto& s) { return s.get() == this; });
    if (it == siblings->end()) return;
    // The list may hold the only owning pointer, so this copy keeps the object alive between erase
    // and insert.
    auto self = *it;
    SceneManager::StructureChanged();
    siblings->erase(it);
    // The index counts positions after the removal: in A B C, moving A to 1 gives B A C, and
    // moving it to 9 gives B C A. A negative index means the front here, while in MoveTo it means
    // the end.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), self);
}

// All refusals come before the first change, so a false result or an exception leaves the tree as
// it was. Moving to the present parent succeeds at once and ignores the index.
bool GameObject::MoveTo(GameObject* newParent, int index) {
    ThrowIfDestroyed();
    if (newParent == _parent) return true;
    if (_tearingDown || (newParent && newParent->_tearingDown)) {
        Log::Error("Cannot change the parent of '" + name + "' while it is being destroyed.");
        return false;
    }
    // Walks up from the new parent; meeting this object on the way means the move would close a
    // loop, and the upward walks elsewhere would never end.
    for (GameObject* at = newParent; at; at = at->_parent) {
        if (at == this) {
            Log::Error("Cannot make '" + name + "' a child of itself or of its own descendant.");
            return false;
        }
    }
    if (newParent && newParent->_inScene != _inScene) {
        throw InvalidOperationException("Cannot move '" + name + "' between a scene and a template.");
    }
    if (!newParent && !_inScene) throw InvalidOperationException("A template's object cannot become a root.");

    auto self = KeepAlive();
    SceneManager::StructureChanged();
    // Must be read before _parent changes, since the answer comes from the old root.
    const bool persistent = isPersistent();
    if (auto* siblings = Siblings()) std::erase_if(*siblings, [this](auto& s) { return s.get() == this; });
    _parent = newParent;
    _transform->InvalidateWorld();
    // Asked again because _parent now names the new place. It cannot be null: there is either a
    // new parent or, by the check above, a scene whose roots take the object.
    auto& siblings = *Siblings();
    size_t at = index < 0 ? siblings.size() : std::min(static_cast<size_t>(index), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), self);
    // An object leaving a persistent root stays persistent as a root of its own. Below a parent
    // the flag is not needed, as the new root decides.
    if (!newParent) _persistent = persistent;

    if (_inScene) SceneManager::Current().RefreshActive(this);
    else SceneManager::UpdateActiveFlags(this);
    return true;
}

GameObject* GameObject::FindByName(std::string_view name) {
    std::vector<GameObject*> stack;
    auto& roots = SceneManager::Current()._roots;
    // Pushed in reverse so that the first root is popped first. With roots A and B, and C and D
    // below A, the order is A, C, D, B. An inactive object is dropped together with everything
    // below it.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        if (!at->_activeInHierarchy) continue;
        if (at->name == name) return at;
        for (auto it = at->_children.rbegin(); it != at->_children.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::ActiveObjectsInCreationOrder() {
    return SceneManager::Current().ActiveObjectsInCreationOrder();
}

void GameObject::DestroyDeferred() {
    if (!_inScene) {
        Log::Error("Destroying assets is not permitted to avoid data loss.");
        return;
    }
    SceneManager::Current().MarkForDestroy(this);
}

void GameObject::DestroyImmediately() {
    if (_inScene) {
        SceneManager::Current().TeardownObject(this);
        return;
    }
    // A template's objects never ran a callback: they only end.
    auto self = KeepAlive();
    // A template's root has no sibling list, so there is nothing to remove it from. For a child
    // this may drop the last owning pointer but self.
    if (auto* siblings = Siblings()) std::erase_if(*siblings, [this](auto& s) { return s.get() == this; });
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        for (auto& child : at->_children) stack.push_back(child.get());
        for (auto& component : at->_components) component->MarkDestroyed();
        at->_transform->MarkDestroyed();
        at->MarkDestroyed();
    }
}

// Copies in pre-order and records each original with its copy in the remap. References inside the
// clones are not corrected here, because a field may point to an object that is copied later;
// Instantiate does that once the tree is complete. The copy is outside the scene and has no
// parent.
std::shared_ptr<GameObject> GameObject::CopyTree(const GameObject& original, ObjectRemap& remap,
                                             std::vector<std::pair<const Component*, Component*>>& components) {
    auto copy = std::make_shared<GameObject>(original.name, original.rectTransform() ? TransformKind::Rect : TransformKind::Plain);
    copy->tag = original.tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_transform->CopyPlacementFrom(*original._transform);
    remap.Add(&original, copy.get());
    remap.Add(original._transform.get(), copy->_transform.get());
    for (const auto& component : original._components) {
        const ObjectType& type = *component->_type;  // set when it was attached
        auto clone = std::static_pointer_cast<Component>(type.Clone(*component));
        clone->_type = &type;
        clone->_gameObject = copy.get();
        // Added directly instead of through Attach, in the original's order.
        // MatchingComponentOfCopy relies on that order to find a component by its index.
        copy->_components.push_back(clone);
        ++copy->_componentChanges;
        remap.Add(component.get(), clone.get());
        components.emplace_back(component.get(), clone.get());
    }
    for (const auto& child : original._children) {
        auto childCopy = CopyTree(*child, remap, components);
        childCopy->_parent = copy.get();
        childCopy->_transform->InvalidateWorld();
        copy->_children.push_back(childCopy);
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                                    const Vector3* position, const Quaternion* rotation) {
    if (!original) throw ArgumentException("The Object you want to instantiate is null.", "original");
    original->ThrowIfDestroyed();
    if (parent && !parent->gameObject()->isInScene()) {
        throw InvalidOperationException("A copy cannot be placed under an object outside the scene.");
    }
    auto& scene = SceneManager::Current();

    ObjectRemap remap;
    std::vector<std::pair<const Component*, Component*>> components;
    auto copy = CopyTree(*original, remap, components);
    copy->name = original->name + "(Clone)";
    for (auto& [from, to] : components) {
        const ObjectType& type = *to->_type;
        type.fields().Remap(type.OwnerOf(to), remap);
        to->RemapReferences(remap);
    }

    // The copy starts with the original's local placement. An original at local x 1 under an
    // unrotated, unscaled parent at x 5 stands at world x 6; its copy as a root would stand at 1,
    // and worldPositionStays brings it back to 6. An explicit position or rotation takes
    // precedence.
    Vector3 worldPosition = original->_transform->position();
    Quaternion worldRotation = original->_transform->rotation();
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parentObject) {
        copy->_parent = parentObject;
        copy->_transform->InvalidateWorld();
        parentObject->_children.push_back(copy);
        SceneManager::StructureChanged();
    } else {
        scene.AddRoot(copy);
    }
    scene.Introduce(copy);
    if (position) copy->_transform->SetPosition(*position);
    else if (worldPositionStays) copy->_transform->SetPosition(worldPosition);
    if (rotation) copy->_transform->SetRotation(*rotation);
    else if (worldPositionStays) copy->_transform->SetRotation(worldRotation);
    // Callbacks come last so that they see remapped references and the final placement. The local
    // shared pointer keeps the copy alive while they run, even if one of them destroys it.
    scene.RunCreationCallbacks(copy);
    return copy.get();
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return GameObject::Instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, const Quaternion& rotation, Transform* parent) {
    return GameObject::Instantiate(original, parent, false, &position, &rotation);
}

namespace detail {

// Pairs by index: the component at index 2 of the original gives the one at index 2 of the copy.
// The result is nullptr when the copy has fewer components or the original is no longer listed on
// its object.
Component* MatchingComponentOfCopy(const Component* original, GameObject* copy) {
    GameObject* owner = original->gameObject();
    for (int i = 0; i < owner->componentCount(); ++i) {
        if (owner->GetComponentAt(i) == original) return i < copy->componentCount() ? copy->GetComponentAt(i) : nullptr;
    }
    return nullptr;
}

}  // namespace detail

}  // namespace platform
