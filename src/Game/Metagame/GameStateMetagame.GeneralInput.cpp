#include "Game/Metagame/GameStateMetagame.h"

// The heads-up display's buttons are not built yet: no button of it has anything to do.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<bool> GameStateMetagame::ProcessGeneralInput(std::string, CancellationToken) { return Task<bool>::FromResult(false); }

}  // namespace quorvex
