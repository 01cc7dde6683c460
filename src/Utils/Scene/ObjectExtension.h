#pragma once

#include <memory>
#include <type_traits>

#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The null test everything uses: an engine object that has been destroyed counts as missing.
class ObjectExtension {
public:
    template <typename T>
    static bool IsNull(const platform::ObjectRef<T>& object) {
        return object.IsNull();
    }
    template <typename T>
    static bool IsNull(const T* object) {
        if constexpr (std::is_base_of_v<platform::Object, T>) return !object || object->IsDestroyed();
        else return !object;
    }
    template <typename T>
    static bool IsNull(const std::shared_ptr<T>& object) {
        return IsNull(object.get());
    }

    template <typename O>
    static bool IsNotNull(const O& object) {
        return !IsNull(object);
    }
};

}  // namespace quorvex
