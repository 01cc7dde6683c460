#include "Game/Metagame/GameStateMetagame.h"

// The first-time cosmetics are not built yet: none is presented.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::TryPresentFtueInitialCosmetics(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::TryPresentFtueSecondCosmetic(CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
