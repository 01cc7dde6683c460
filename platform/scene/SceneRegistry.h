#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

namespace platform {

// The enabled components of one kind in the current runtime's scene, objects in creation order
// and, on one object, components in the order made: what FindAllActive would find, kept by the
// components' own OnEnable and OnDisable so that a per-frame reader walks a short list instead of
// the scene. A component whose object is turning inactive stays listed until its OnDisable runs,
// so readers test isActiveAndEnabled() as they go.
template <typename T>
class SceneRegistry {
    struct List : std::enable_shared_from_this<List> {
        std::vector<T*> members;
    };

public:
    // A component's place in the list. Its copy (a component copied by Instantiate) is not listed.
    class Membership {
    public:
        Membership() = default;
        Membership(const Membership&) {}
        Membership& operator=(const Membership&) = delete;
        ~Membership() { Leave(); }

        void Leave() {
            if (auto list = std::exchange(_list, {}).lock()) std::erase(list->members, _member);
            _member = nullptr;
        }

    private:
        friend class SceneRegistry;
        std::weak_ptr<List> _list;
        T* _member = nullptr;
    };

    // Lists the component (enabled, in the scene) until the membership leaves.
    static void Join(T* component, Membership& membership) {
        membership.Leave();
        auto& list = Runtime::Current().Module<List>();
        auto& members = list.members;
        const auto at = std::upper_bound(members.begin(), members.end(), component,
                                         [](const T* a, const T* b) { return Before(a, b); });
        members.insert(at, component);
        membership._list = list.weak_from_this();
        membership._member = component;
    }

    // The listed components of the current runtime, in creation order (none without a runtime).
    static const std::vector<T*>& Members() {
        static const std::vector<T*> none;
        Runtime* runtime = Runtime::TryCurrent();
        const List* list = runtime ? runtime->TryModule<List>() : nullptr;
        return list ? list->members : none;
    }

private:
    static bool Before(const T* a, const T* b) {
        const uint64_t orderA = a->gameObject()->sceneOrder(), orderB = b->gameObject()->sceneOrder();
        if (orderA != orderB) return orderA < orderB;
        return a->GetInstanceID() < b->GetInstanceID();
    }
};

}  // namespace platform
