#pragma once

#include <cstdint>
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

}  // namespace platform
