#pragma once

#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Delivers an interface event to the handler components of an object, in component order. Only
// active and enabled components hear it; a handler's exception is logged and the others still run.
class ExecuteEvents {
public:
    // True when the object had at least one handler.
    template <typename Handler, typename F>
    static bool Execute(GameObject* target, F&& call) {
        if (!target || target->IsDestroyed()) return false;
        bool any = false;
        for (Handler* handler : target->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && !component->isActiveAndEnabled()) continue;
            any = true;
            try {
                call(*handler);
            } catch (...) {
                Log::LogException(std::current_exception());
            }
        }
        return any;
    }

    // The object itself or its nearest ancestor with a live handler.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* at = root; at; at = at->parent()) {
            if (at->IsDestroyed()) return nullptr;
            for (Handler* handler : at->GetComponents<Handler>()) {
                auto* component = dynamic_cast<Component*>(handler);
                if (!component || component->isActiveAndEnabled()) return at;
            }
        }
        return nullptr;
    }

    // Bubbles to the nearest object with a handler and delivers there; returns that object.
    template <typename Handler, typename F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute<Handler>(target, call);
        return target;
    }
};

}  // namespace platform
