#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "App/IAppState.h"
#include "Messages/App/ChildScopes.h"

namespace quorvex {

// Runs the game-state stack of "GameScope" from its start-up root state until the stack ends.
class AppStatePlaying final : public IAppState {
public:
    explicit AppStatePlaying(std::shared_ptr<platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>> scopeRetriever)
        : _scopeRetriever(std::move(scopeRetriever)) {}
    platform::Task<> Execute(platform::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>> _scopeRetriever;
};

}  // namespace quorvex
