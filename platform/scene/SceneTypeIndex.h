#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform {

class SceneManager;

// The components of one kind in the current runtime's scene, kept by the scene itself as
// components are added and torn down and as objects come into it, so that a per-frame reader finds
// what FindAllActive would (components of active objects, enabled or not, objects in creation
// order, each object's components in order) without walking the scene or allocating. An index
// is made on first use by one walk and lives as long as the runtime.
class SceneTypeIndex {
public:
    using Cast = void* (*)(Component*);

    explicit SceneTypeIndex(Cast cast);
    ~SceneTypeIndex();
    SceneTypeIndex(const SceneTypeIndex&) = delete;
    SceneTypeIndex& operator=(const SceneTypeIndex&) = delete;

    // Calls back with each component that FindAllActive<T>() would return, in its order. The
    // call must not add components to the scene or tear any down.
    template <typename T, typename Call>
    static void ForEachActive(Call&& call) {
        SceneTypeIndex& index = Of<T>();
        const uint64_t changes = index._changes;
        for (size_t i = 0; i < index._entries.size(); ++i) {
            const Entry& entry = index._entries[i];
            if (entry.component->IsDestroyed() || !entry.owner->activeInHierarchy()) continue;
            call(static_cast<T*>(entry.match));
            if (index._changes != changes) ThrowChangedWhileRead();
        }
    }
    // The first of them, or null.
    template <typename T>
    static T* FirstActive() {
        for (const Entry& entry : Of<T>()._entries) {
            if (!entry.component->IsDestroyed() && entry.owner->activeInHierarchy()) return static_cast<T*>(entry.match);
        }
        return nullptr;
    }

private:
    friend class SceneManager;

    struct Entry {
        Component* component;
        GameObject* owner;
        void* match;
        uint64_t order;
    };
    // The runtime's module for one kind.
    template <typename T>
    struct OfType;

    template <typename T>
    static SceneTypeIndex& Of() {
        static_assert(!std::is_base_of_v<Transform, T>, "a transform is no component of the index");
        return Runtime::Current().Module<OfType<T>>();
    }
    [[noreturn]] static void ThrowChangedWhileRead();

    // Called by the scene for a component added to an object in it, or of an object coming in.
    void Offer(Component* component, GameObject* owner);
    // Called by the scene for a component it tears down.
    void Withdraw(Component* component, const GameObject* owner);

    Cast _cast;
    SceneManager* _scene;
    std::vector<Entry> _entries;
    uint64_t _changes = 0;
};

template <typename T>
struct SceneTypeIndex::OfType final : SceneTypeIndex {
    OfType() : SceneTypeIndex([](Component* component) -> void* { return dynamic_cast<T*>(component); }) {}
};

}  // namespace platform
