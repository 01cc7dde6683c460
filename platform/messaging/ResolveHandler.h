#pragma once

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/messaging/IRequestHandler.h"

namespace platform {

// The handler a scope or one of its parents registered for a request; empty where none did.
template <typename Req, typename Resp>
std::shared_ptr<IRequestHandler<Req, Resp>> TryResolveHandler(IObjectResolver& resolver) {
    return resolver.TryResolve<IRequestHandler<Req, Resp>>();
}

}  // namespace platform
