#pragma once

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/messaging/IRequestHandler.h"

namespace platform {

// The scope's handler of Req, for registrations that hand one to a service; throws when the
// scope and its parents register none.
template <typename Req, typename Resp>
std::shared_ptr<IRequestHandler<Req, Resp>> HandlerOf(IObjectResolver& resolver) {
    return resolver.Resolve<IRequestHandler<Req, Resp>>();
}

// The same, empty where the scope and its parents register none.
template <typename Req, typename Resp>
std::shared_ptr<IRequestHandler<Req, Resp>> TryHandlerOf(IObjectResolver& resolver) {
    return resolver.TryResolve<IRequestHandler<Req, Resp>>();
}

}  // namespace platform
