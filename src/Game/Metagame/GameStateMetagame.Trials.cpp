#include "Game/Metagame/GameStateMetagame.h"

// The Trials page is not built yet: nothing counts as completed and every difficulty stays locked.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunTrials(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::PrepareTrialsForOutroAnimation() { return Task<>::Completed(); }

Task<bool> GameStateMetagame::ProcessTrialsInput(std::string, CancellationToken) { return Task<bool>::FromResult(false); }

void GameStateMetagame::RefreshTrialsContent() {}

bool GameStateMetagame::IsNormalChapterCompleted(int32_t) { return false; }

bool GameStateMetagame::IsTrialDifficultyLocked(int32_t, TrialDifficulty) { return true; }

}  // namespace quorvex
