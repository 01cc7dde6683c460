#include "Game/Metagame/GameStateMetagame.h"

// The store page, left to the store's own work: entering it, preparing to leave it, and its buttons, none of which has anything to do yet.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunStore(ActiveScreen, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::PrepareStoreForOutroAnimation(ActiveScreen, CancellationToken) { return Task<>::Completed(); }

Task<bool> GameStateMetagame::ProcessStoreInput(std::string, CancellationToken) { return Task<bool>::FromResult(false); }

}  // namespace quorvex
