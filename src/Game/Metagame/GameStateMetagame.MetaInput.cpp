#include "Game/Metagame/GameStateMetagame.h"

// The Meta page's buttons are not built yet: no button of it has anything to do.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<bool> GameStateMetagame::ProcessMetaInput(std::string, CancellationToken) { return Task<bool>::FromResult(false); }

Task<> GameStateMetagame::CheckForRookieCalendarTutorialAfterLeaderboard(CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
