/*
 * Holds the process-wide registry that finds an ObjectType by C++ class or by registered name. A
 * type enters the class map when ObjectType::Of first makes it, and the name map only through
 * RegisterName. One mutex guards both maps, and lookups return null for what is unknown.
 */
#include "platform/scene/ObjectType.h"

#include <map>
#include <mutex>

#include "platform/Exceptions.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::type_index, ObjectType*> byType;
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, ObjectType*, std::less<>> byName;
};

Registry& Types() {
    // It is made on first use, whatever the order of static initialisers, and never deleted, so
    // lookups during process exit still find it.
    static Registry* registry = new Registry();  // used from static initialisers of other files
    return *registry;
}

}  // namespace

std::shared_ptr<Object> ObjectType::Create() const {
    if (!_create) throw InvalidOperationException("The type '" + _name + "' cannot be created by name.");
    return _create();
}

std::shared_ptr<Object> ObjectType::Clone(const Object& original) const {
    if (!_clone) throw InvalidOperationException("The type '" + _name + "' cannot be copied.");
    return _clone(original);
}

const ObjectType* ObjectType::Find(std::string_view name) {
    auto& types = Types();
    std::lock_guard lock(types.mutex);
    auto it = types.byName.find(name);
    return it == types.byName.end() ? nullptr : it->second;
}

const ObjectType* ObjectType::FindByType(const std::type_info& type) {
    auto& types = Types();
    std::lock_guard lock(types.mutex);
    auto it = types.byType.find(std::type_index(type));
    return it == types.byType.end() ? nullptr : it->second;
}

void ObjectType::Remember(ObjectType& type) {
    auto& types = Types();
    std::lock_guard lock(types.mutex);
    types.byType.emplace(std::type_index(type._type), &type);
}

bool ObjectType::RegisterName(ObjectType& type, std::string name) {
    auto& types = Types();
    {
        std::lock_guard lock(types.mutex);
        // The name is copied into the map because it is still needed below, for the type or for
        // the error message.
        auto [it, added] = types.byName.emplace(name, &type);
        // Registering the same type again under its name succeeds. A second, different name is
        // added beside the first, and name() then returns the newer one.
        if (added || it->second == &type) {
            type._name = std::move(name);
            type._registered = true;
            return true;
        }
    }
    // The lock is released by now, so logging does not run while the registry is held.
    Log::Error("The type name '" + name + "' is already registered for another class");
    return false;
}

}  // namespace platform
