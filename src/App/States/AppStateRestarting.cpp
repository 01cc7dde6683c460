/*
 * Shows an opaque black loading screen first and only then disposes the game scope, so the
 * teardown happens behind the cover.
 */
#include "App/States/AppStateRestarting.h"

#include "platform/math/Color.h"

namespace quorvex {

platform::Task<> AppStateRestarting::Execute(platform::CancellationToken) {
    _loadingScreenService->SetBackgroundColor(platform::Color(0, 0, 0, 1));
    _loadingScreenService->Show("", false, 0, false);
    _scopeDisposer->Invoke(DisposeScopeRequest{"GameScope", false});
    return platform::Task<>::Completed();
}

}  // namespace quorvex
