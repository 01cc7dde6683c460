#include "Game/Metagame/GameStateMetagame.h"

// The Character page's buttons are not built yet: no button of it has anything to do.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<bool> GameStateMetagame::ProcessCharacterInput(std::string, CancellationToken) { return Task<bool>::FromResult(false); }

}  // namespace quorvex
