/*
 * Keeps the components that pass one cast, sorted by their owner's sceneOrder(). The constructor
 * fills the list by walking the scene's created objects, then joins the scene's indexes; from
 * there Offer and Withdraw keep it current and raise _changes when they alter it, which is how
 * ForEachActive notices a change made during its callback.
 */
#include "platform/scene/SceneTypeIndex.h"

#include "platform/Exceptions.h"
#include "platform/scene/SceneManager.h"

namespace platform {

SceneTypeIndex::SceneTypeIndex(Cast cast) : _cast(cast), _scene(&SceneManager::Current()) {
    for (const auto& weak : _scene->_created) {
        auto object = weak.lock();
        if (!object || object->IsDestroyed()) continue;
        for (int i = 0; i < object->componentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            if (!component->IsDestroyed()) Offer(component, object.get());
        }
    }
    _scene->_indexes.push_back(this);
}

SceneTypeIndex::~SceneTypeIndex() {
    if (_scene) std::erase(_scene->_indexes, this);
}

void SceneTypeIndex::ThrowChangedWhileRead() {
    throw InvalidOperationException("The scene's components changed while they were read from its index.");
}

void SceneTypeIndex::Offer(Component* component, GameObject* owner) {
    void* match = _cast(component);
    if (!match) return;
    ++_changes;
    const Entry entry{component, owner, match, owner->sceneOrder()};
    // An object's components come in the order it holds them, and objects in creation order: the
    // new one mostly belongs at the end.
    if (_entries.empty() || _entries.back().order <= entry.order) {
        _entries.push_back(entry);
        return;
    }
    // Goes behind entries of equal order, so one object's components stay in the order offered:
    // with 3, 5, 5, 8 listed, a new 5 lands just before the 8.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.order,
                                     [](uint64_t order, const Entry& e) { return order < e.order; });
    _entries.insert(at, entry);
}

// Searches by the owner's present sceneOrder(), so that must still equal the order Offer stored. A
// component that is not listed changes nothing.
void SceneTypeIndex::Withdraw(Component* component, const GameObject* owner) {
    const uint64_t order = owner->sceneOrder();
    auto at = std::lower_bound(_entries.begin(), _entries.end(), order,
                               [](const Entry& e, uint64_t value) { return e.order < value; });
    for (; at != _entries.end() && at->order == order; ++at) {
        if (at->component == component) {
            ++_changes;
            _entries.erase(at);
            return;
        }
    }
}

}  // namespace platform
