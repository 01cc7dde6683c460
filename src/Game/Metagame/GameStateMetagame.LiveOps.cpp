#include "Game/Metagame/GameStateMetagame.h"

#include "SellX/SellXSystem/ISellXSystem.h"

// The hub runs the live-ops transitions; showing what a reaction asks for and the badge taps
// come with the live-ops screens, so until then nothing blocks and a reaction is dropped.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

bool GameStateMetagame::ShouldBlockSellXNow() { return false; }

Task<> GameStateMetagame::ProcessSellXTransitionsEmpty(CancellationToken token) {
    if (ShouldBlockSellXNow() || !_sellXSystem) co_return;
    co_await _sellXSystem->ProcessTransitions(PopupPlacement::None, {}, nullptr, token);
    co_await ShowUI(false, true, false, token);
}

Task<> GameStateMetagame::ProcessSellXTransitions(CancellationToken token) {
    if (ShouldBlockSellXNow() || !_sellXSystem) co_return;
    auto self = shared_from_this();
    co_await _sellXSystem->ProcessTransitions(
        PopupPlacement::AutoMainScreen,
        [this](std::shared_ptr<ISellXEventReaction> reaction, CancellationToken reactionToken) {
            return HandleSellXReaction(std::move(reaction), reactionToken);
        },
        nullptr, token);
    co_await ShowUI(true, true, false, token);
}

Task<> GameStateMetagame::HandleSellXReaction(std::shared_ptr<ISellXEventReaction>, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::HandleQuestGoNowNavigation(MainScreenTo, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::ShowBadges(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::HideBadges(CancellationToken) { return Task<>::Completed(); }

Task<bool> GameStateMetagame::ProcessBadgeClick(CancellationToken) { return Task<bool>::FromResult(false); }

}  // namespace quorvex
