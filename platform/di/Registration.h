#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/di/EntryPoints.h"
#include "platform/di/Lifetime.h"

namespace platform {

class IObjectResolver;

// One registration: how to make the implementation and which service types it answers for.
struct Registration {
    struct Service {
        std::type_index type;
        // From the implementation (as void) to the service pointer (as void), pointer offsets kept.
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
    };

    std::string implementationName;
    Lifetime lifetime = Lifetime::Singleton;
    std::function<std::shared_ptr<void>(IObjectResolver&)> create;
    std::shared_ptr<void> instance;
    std::vector<Service> services;
    bool eager = false;

    // Set when the implementation has these interfaces, whatever it is registered as.
    IDisposable* (*asDisposable)(void*) = nullptr;
    IScopeInitialize* (*asInitialize)(void*) = nullptr;
    IScopeStart* (*asStart)(void*) = nullptr;
    IFrameTick* (*asTick)(void*) = nullptr;
    ILateFrameTick* (*asLateTick)(void*) = nullptr;

    bool IsEntryPoint() const { return eager || asInitialize || asStart || asTick || asLateTick; }
};

}  // namespace platform
