#pragma once

#include <string>

#include "platform/di/TypeName.h"

namespace quorvex {

// The bare class name, without namespaces or enclosing classes ("Context" for a nested context).
std::string SimpleTypeName(const std::string& demangled);

template <typename T>
std::string SimpleTypeNameOf() {
    return SimpleTypeName(platform::TypeNameOf<T>());
}

}  // namespace quorvex
