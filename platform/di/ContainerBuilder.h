#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <deque>
#include <vector>

#include "platform/di/IObjectResolver.h"
#include "platform/di/Registration.h"
#include "platform/di/TypeName.h"

namespace platform {

template <typename T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(registration) {}

    // The service types this registration answers for; "all its interfaces" is written out.
    template <typename... I>
    RegistrationBuilder& As() {
        (Add<I>(), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() { return As<T>(); }
    // Built when the scope is built, like an entry point.
    RegistrationBuilder& Eager() {
        _registration.eager = true;
        return *this;
    }

private:
    template <typename I>
    void Add() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "the implementation must derive from the service");
        _registration.services.push_back({typeid(I), [](const std::shared_ptr<void>& impl) -> std::shared_ptr<void> {
                                              std::shared_ptr<I> service = std::static_pointer_cast<T>(impl);
                                              return service;
                                          }});
    }
    Registration& _registration;
};

// Collects a scope's registrations and build callbacks; a factory lambda per registration.
class ContainerBuilder {
public:
    template <typename T>
    RegistrationBuilder<T> Register(Lifetime lifetime, std::function<std::shared_ptr<T>(IObjectResolver&)> factory) {
        auto& registration = Add<T>(lifetime);
        registration.create = [factory = std::move(factory)](IObjectResolver& resolver) -> std::shared_ptr<void> {
            return factory(resolver);
        };
        return RegistrationBuilder<T>(registration);
    }

    template <typename T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        auto& registration = Add<T>(Lifetime::Instance);
        registration.instance = std::move(instance);
        return RegistrationBuilder<T>(registration);
    }

    // Runs after the registrations exist and before the entry points are created.
    void RegisterBuildCallback(std::function<void(IObjectResolver&)> callback) {
        _buildCallbacks.push_back(std::move(callback));
    }

    std::deque<Registration>& registrations() { return _registrations; }
    std::vector<std::function<void(IObjectResolver&)>>& buildCallbacks() { return _buildCallbacks; }

private:
    template <typename T>
    Registration& Add(Lifetime lifetime) {
        Registration registration;
        registration.implementationName = TypeNameOf<T>();
        registration.lifetime = lifetime;
        if constexpr (std::is_base_of_v<IDisposable, T>)
            registration.asDisposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<IScopeInitialize, T>)
            registration.asInitialize = [](void* p) -> IScopeInitialize* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<IScopeStart, T>)
            registration.asStart = [](void* p) -> IScopeStart* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<IFrameTick, T>)
            registration.asTick = [](void* p) -> IFrameTick* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<ILateFrameTick, T>)
            registration.asLateTick = [](void* p) -> ILateFrameTick* { return static_cast<T*>(p); };
        _registrations.push_back(std::move(registration));
        return _registrations.back();
    }

    std::deque<Registration> _registrations;  // stable: builders hold references
    std::vector<std::function<void(IObjectResolver&)>> _buildCallbacks;
};

}  // namespace platform
