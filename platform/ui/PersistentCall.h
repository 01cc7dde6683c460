#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

using PersistentArgument = std::variant<std::monostate, bool, int32_t, float, std::string>;

// A listener stored in a template: a method, by name, of an object of that template. It is copied
// with the template and points at the copy's object.
struct PersistentCall {
    ObjectRef<Object> target;
    std::string method;
    PersistentArgument argument;
    // Passes the event's own value (a toggle's state) instead of the stored argument.
    bool dynamic = false;
};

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
