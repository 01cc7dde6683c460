#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/Exceptions.h"
#include "platform/scene/Object.h"

namespace platform {

// A handle to a scene object, component or asset that reads as null once the object is destroyed.
// It does not keep the object alive; Lock() gives a strong reference for as long as one is needed
// (a coroutine that must outlive its owner). Two handles are equal when they name the same
// object, whether or not it still lives.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : _raw(object) {
        if (object) _weak = std::shared_ptr<T>(object->shared_from_this(), object);
    }
    ObjectRef(const std::shared_ptr<T>& object) : _weak(object), _raw(object.get()) {}
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    ObjectRef(const ObjectRef<U>& other) : _weak(other.weak()), _raw(const_cast<U*>(other.raw())) {}

    // The object, or nullptr when there is none or it has been destroyed.
    T* Get() const {
        if (!_raw || _weak.expired() || _raw->IsDestroyed()) return nullptr;
        return _raw;
    }
    std::shared_ptr<T> Lock() const {
        auto strong = _weak.lock();
        return strong && !strong->IsDestroyed() ? strong : nullptr;
    }
    bool IsNull() const { return Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // The returned pointer keeps the object alive until the end of the full expression.
    std::shared_ptr<T> operator->() const { return Require(); }
    T& operator*() const { return *Require(); }

    template <typename U>
    ObjectRef<U> As() const {
        if (auto strong = _weak.lock()) return ObjectRef<U>(std::dynamic_pointer_cast<U>(strong));
        return {};
    }

    bool operator==(const ObjectRef& other) const { return _raw == other._raw; }
    bool operator==(std::nullptr_t) const { return IsNull(); }
    bool operator==(const T* other) const { return other ? _raw == other : IsNull(); }

    // Identity, for sets and maps; valid after destruction too.
    const T* raw() const { return _raw; }
    const std::weak_ptr<T>& weak() const { return _weak; }

private:
    std::shared_ptr<T> Require() const {
        if (!_raw) throw NullReferenceException();
        auto strong = _weak.lock();
        if (!strong || strong->IsDestroyed()) ThrowDestroyed(strong ? strong->TypeName() : ShortTypeName(typeid(T)));
        return strong;
    }

    std::weak_ptr<T> _weak;
    T* _raw = nullptr;
};

// The null test that also treats destroyed objects as null.
template <typename T>
bool IsNull(const ObjectRef<T>& ref) {
    return ref.IsNull();
}
template <typename T>
    requires std::is_base_of_v<Object, T>
bool IsNull(const T* object) {
    return !object || object->IsDestroyed();
}

}  // namespace platform

template <typename T>
struct std::hash<platform::ObjectRef<T>> {
    size_t operator()(const platform::ObjectRef<T>& ref) const noexcept { return std::hash<const T*>()(ref.raw()); }
};
