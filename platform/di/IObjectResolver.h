#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/di/TypeName.h"

namespace platform {

// Resolves services from a scope and, for what it does not register, from its parents.
class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    // The last registration of T in the nearest scope that has one; "No registration for T" if none.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        auto found = ResolveService(typeid(T), TypeNameOf<T>(), true);
        return std::static_pointer_cast<T>(found);
    }
    // Null when nothing is registered.
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveService(typeid(T), TypeNameOf<T>(), false));
    }
    // Every registration of T in the nearest scope that has one, in registration order.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> result;
        for (auto& item : ResolveAllServices(typeid(T), TypeNameOf<T>())) result.push_back(std::static_pointer_cast<T>(item));
        return result;
    }

protected:
    virtual std::shared_ptr<void> ResolveService(std::type_index type, const std::string& name, bool required) = 0;
    virtual std::vector<std::shared_ptr<void>> ResolveAllServices(std::type_index type, const std::string& name) = 0;
};

}  // namespace platform
