/*
 * Looks up "GameScope" when the state executes and awaits that scope's game manager, so the scope
 * must have been created before this state runs.
 */
#include "App/States/AppStatePlaying.h"

#include "Game/GameManager/IGameManager.h"
#include "App/Startup/GameStateMetaOrResume.h"

namespace quorvex {

platform::Task<> AppStatePlaying::Execute(platform::CancellationToken cancellationToken) {
    auto scope = _scopeRetriever->Invoke(FetchScopeRequest{"GameScope"}).scope;
    auto gameManager = scope->container()->Resolve<IGameManager>();
    co_await gameManager->StartWithState<GameStateMetaOrResume>(GameStateMetaOrResumeContext{true}, cancellationToken);
}

}  // namespace quorvex
