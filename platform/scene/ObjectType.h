#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/scene/Object.h"
#include "platform/scene/TypeFields.h"

namespace platform {

// What the platform knows of one class of objects: how to make one, how to copy one, and, once the
// type is registered by name (PLATFORM_REGISTER_TYPE in Fields.h), its name and described fields.
class ObjectType {
public:
    ObjectType(const ObjectType&) = delete;
    ObjectType& operator=(const ObjectType&) = delete;

    const std::string& name() const { return _name; }
    ObjectKind kind() const { return _kind; }
    const std::type_info& type() const { return _type; }
    bool registered() const { return _registered; }
    const TypeFields& fields() const { return _fields; }
    TypeFields& fields() { return _fields; }

    bool CanCreate() const { return static_cast<bool>(_create); }
    bool CanClone() const { return static_cast<bool>(_clone); }
    std::shared_ptr<Object> Create() const;
    // A copy of the original's own state; the platform then remaps and attaches it.
    std::shared_ptr<Object> Clone(const Object& original) const;
    // The object as a pointer to this exact class, the owner pointer its field functions take.
    void* OwnerOf(Object* object) const { return _ownerOf(object); }
    const void* OwnerOf(const Object* object) const { return _ownerOf(const_cast<Object*>(object)); }

    template <typename T>
    static ObjectType& Of() {
        static ObjectType& type = Make<T>();
        return type;
    }
    static const ObjectType* Find(std::string_view name);
    static const ObjectType* FindByType(const std::type_info& type);
    // Makes the type known under the name; a name taken by another type is refused (false).
    static bool RegisterName(ObjectType& type, std::string name);

private:
    ObjectType(const std::type_info& type, ObjectKind kind) : _type(type), _kind(kind) {}

    template <typename T>
    static ObjectType& Make() {
        auto* type = new ObjectType(typeid(T), T::StaticKind);  // lives for the process
        type->_name = ShortTypeName(typeid(T));
        type->_ownerOf = [](Object* object) { return static_cast<void*>(static_cast<T*>(object)); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            type->_create = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
        }
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
            type->_clone = [](const Object& original) {
                return std::static_pointer_cast<Object>(std::make_shared<T>(static_cast<const T&>(original)));
            };
        }
        Remember(*type);
        return *type;
    }
    static void Remember(ObjectType& type);

    const std::type_info& _type;
    ObjectKind _kind;
    std::string _name;
    bool _registered = false;
    std::function<std::shared_ptr<Object>()> _create;
    std::function<std::shared_ptr<Object>(const Object&)> _clone;
    void* (*_ownerOf)(Object*) = nullptr;
    TypeFields _fields;
};

}  // namespace platform
