/*
 * Gives objects their identity, their readable type names and the entry points for destroying
 * them. Destroy and DestroyNow filter out null and destroyed targets, then hand over to virtual
 * methods that decide what teardown means for the class.
 */
#include "platform/scene/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "platform/Exceptions.h"
#include "platform/scene/ObjectType.h"

namespace platform {
namespace {

std::atomic<int64_t> nextInstanceId{1};

}  // namespace

// Only uniqueness matters, so relaxed ordering is enough. Copies get a new number too, as the copy
// constructor delegates here.
Object::Object() : _instanceId(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

std::string Object::TypeName() const {
    if (const ObjectType* type = ObjectType::FindByType(typeid(*this))) return type->name();
    return ShortTypeName(typeid(*this));
}

void Object::Destroy(Object* target) {
    if (target && !target->_destroyed) target->DestroyDeferred();
}

void Object::DestroyNow(Object* target) {
    if (target && !target->_destroyed) target->DestroyImmediately();
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free; on failure the
    // pointer is null, which free accepts.
    std::free(demangled);
    // Keep the last component of a qualified name, ignoring template arguments.
    size_t depth = 0, start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // For "platform::ObjectRef<platform::Object>" start becomes 10 and the inner "::" is
        // skipped at depth 1, leaving "ObjectRef<platform::Object>".
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

void ThrowDestroyed(const std::string& typeName) {
    throw MissingReferenceException("The object of type '" + typeName + "' has been destroyed.");
}

void ThrowDestroyed(const Object& object) { ThrowDestroyed(object.TypeName()); }

}  // namespace platform
