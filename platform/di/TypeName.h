#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// Readable C++ name of a type, for error messages.
std::string Demangle(const char* mangled);

template <typename T>
std::string TypeNameOf() {
    return Demangle(typeid(T).name());
}

}  // namespace platform
