/*
 * Declares the state that tears the game layer down between two runs. It holds a loading screen
 * and a scope disposer, and Execute uses them in that order.
 */
#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "App/IAppState.h"
#include "App/Loading/ILoadingScreenService.h"
#include "Messages/App/ChildScopes.h"

namespace quorvex {

// Covers the screen and disposes "GameScope", so the next run builds the game layer afresh.
class AppStateRestarting final : public IAppState {
public:
    AppStateRestarting(std::shared_ptr<ILoadingScreenService> loadingScreenService,
                       std::shared_ptr<platform::IRequestHandler<DisposeScopeRequest, DisposeScopeResponse>> scopeDisposer)
        : _loadingScreenService(std::move(loadingScreenService)), _scopeDisposer(std::move(scopeDisposer)) {}
    // The work is done before the returned task is handed back, and the token is ignored, so a
    // restart cannot be cancelled halfway.
    platform::Task<> Execute(platform::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<ILoadingScreenService> _loadingScreenService;
    std::shared_ptr<platform::IRequestHandler<DisposeScopeRequest, DisposeScopeResponse>> _scopeDisposer;
};

}  // namespace quorvex
