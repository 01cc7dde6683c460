#include "Game/Metagame/GameStateMetagame.h"

// The Evolve page is not built yet; its lock follows the entry's evolve unlock.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunEvolve(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::PrepareEvolveForOutroAnimation(ActiveScreen) { return Task<>::Completed(); }

Task<bool> GameStateMetagame::ProcessEvolveInput(std::string, CancellationToken) { return Task<bool>::FromResult(false); }

bool GameStateMetagame::IsEvolveLocked() { return !_isEvolveUnlocked; }

}  // namespace quorvex
