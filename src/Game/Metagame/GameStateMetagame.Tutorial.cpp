#include "Game/Metagame/GameStateMetagame.h"

// The hub's coordination of tutorial steps is not built yet: no step is pending anywhere.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

void GameStateMetagame::DisableMetaUiForPreTutorial() {}

void GameStateMetagame::EnableMetaUiAfterTutorial() {}

bool GameStateMetagame::HasPendingTutorials() { return false; }

bool GameStateMetagame::HasPendingTutorialsInOtherStates() { return false; }

void GameStateMetagame::TryInjectCalendarEventBadgeForTutorial() {}

Task<> GameStateMetagame::NavigateToStateWithPendingTutorial(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::DelayedRewardCheck() { return Task<>::Completed(); }

}  // namespace quorvex
