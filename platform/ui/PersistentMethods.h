#pragma once

#include <functional>
#include <string>

#include "platform/scene/Object.h"
#include "platform/ui/PersistentCall.h"

namespace platform {

// The methods persistent calls can name. "SetActive" (objects) and "SetEnabled" (components)
// are built in; others are added by the modules that own them.
class PersistentMethods {
public:
    // Returns false when the target is not of the method's class.
    using Method = std::function<bool(Object& target, const PersistentArgument& argument)>;

    static void Register(std::string name, Method method);
    template <typename T>
    static void Register(std::string name, std::function<void(T&, const PersistentArgument&)> method) {
        Register(std::move(name), [method = std::move(method)](Object& target, const PersistentArgument& argument) {
            auto* typed = dynamic_cast<T*>(&target);
            if (!typed) return false;
            method(*typed, argument);
            return true;
        });
    }

    // Calls the method on the live target; false (and a warning) when the target is gone or has
    // no such method.
    static bool Invoke(const PersistentCall& call, const PersistentArgument& eventArgument);
};

}  // namespace platform
