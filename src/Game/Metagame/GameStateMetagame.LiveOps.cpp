#include "Game/Metagame/GameStateMetagame.h"

// The hub's live-ops reactions and badges are not built yet: nothing blocks, and a transition or badge tap has no reaction.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

bool GameStateMetagame::ShouldBlockSellXNow() { return false; }

Task<> GameStateMetagame::ProcessSellXTransitionsEmpty(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::ProcessSellXTransitions(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::HandleSellXReaction(std::shared_ptr<ISellXEventReaction>, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::HandleQuestGoNowNavigation(MainScreenTo, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::ShowBadges(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::HideBadges(CancellationToken) { return Task<>::Completed(); }

Task<bool> GameStateMetagame::ProcessBadgeClick(CancellationToken) { return Task<bool>::FromResult(false); }

}  // namespace quorvex
