#include "Game/Metagame/GameStateMetagame.h"

// The tutorial weapon removal and the country detection are not built yet.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

void GameStateMetagame::TryRemoveBananaFromInventory() {}

Task<> GameStateMetagame::DetectPlayerCountryInBackground(CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
