/*
 * Leaves the hub's page switching inert while keeping two working parts: the translation of pages
 * into from/to directions, and the subscription to swipes. An attached handler forwards a detected
 * swipe to OnSwipe, which stores only its direction. Attaching and detaching share a flag with the
 * installed handler, so a detach takes effect inside the detector's combined handler.
 */
#include "Game/Metagame/GameStateMetagame.h"

#include "platform/Exceptions.h"

// Switching between the five pages is not built yet: the hub stays on the page it opened on.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<bool> GameStateMetagame::SwitchToScreen(ActiveScreen, CancellationToken) { return Task<bool>::FromResult(false); }

// Evolve and Trials carry each other's numbers in the directions.
std::pair<MainScreenFrom, MainScreenTo> GameStateMetagame::GetMainScreenDirections(ActiveScreen nextScreen) const {
    // Matching by name matters here: casting the page's number straight to a direction would swap
    // Evolve and Trials.
    auto from = [](ActiveScreen screen) {
        switch (screen) {
            case ActiveScreen::Store: return MainScreenFrom::FromStore;
            case ActiveScreen::Character: return MainScreenFrom::FromCharacter;
            case ActiveScreen::Meta: return MainScreenFrom::FromMeta;
            case ActiveScreen::Trials: return MainScreenFrom::FromTrials;
            case ActiveScreen::Evolve: return MainScreenFrom::FromEvolve;
        }
        // Reached only by a value outside the five named pages, such as one cast from an integer.
        throw platform::ArgumentOutOfRangeException("activeScreen");
    };
    auto to = [](ActiveScreen screen) {
        switch (screen) {
            case ActiveScreen::Store: return MainScreenTo::ToStore;
            case ActiveScreen::Character: return MainScreenTo::ToCharacter;
            case ActiveScreen::Meta: return MainScreenTo::ToMeta;
            case ActiveScreen::Trials: return MainScreenTo::ToTrials;
            case ActiveScreen::Evolve: return MainScreenTo::ToEvolve;
        }
        throw platform::ArgumentOutOfRangeException("nextScreen");
    };
    return {from(_activeScreen), to(nextScreen)};
}

void GameStateMetagame::DeactivateVisuals(MainScreenFrom) {}

void GameStateMetagame::ActivateVisuals(MainScreenTo) {}

Task<> GameStateMetagame::PrepareMetaForOutroAnimation(ActiveScreen, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::PrepareMetaForIntroAnimation(CancellationToken) { return Task<>::Completed(); }

void GameStateMetagame::OnSwipe(SwipeDirection swipeDirection) { _lastSwipeDirection = swipeDirection; }

std::optional<ActiveScreen> GameStateMetagame::GetTargetScreenFromSwipe(SwipeDirection) const { return std::nullopt; }

Task<> GameStateMetagame::ProcessSwipe(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::HideUI(bool, bool, bool, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::ShowUI(bool, bool, bool, CancellationToken) { return Task<>::Completed(); }

void GameStateMetagame::AttachSwipeHandler() {
    _isSwipeSubscribed = true;
    // Without the second check, attaching twice would combine two live handlers and run OnSwipe
    // twice for one swipe.
    if (!_swipeDetectionController || _swipeAttached) return;
    // The detector holds the handler, so a weak pointer keeps that handler from extending the
    // hub's life.
    std::weak_ptr<GameStateMetagame> weak = weak_from_this();
    // Each attachment gets its own flag, so attaching again after a detach does not wake the
    // earlier handler.
    auto attached = std::make_shared<bool>(true);
    _swipeAttachedFlag = attached;
    _swipeDetectionController->SetOnSwipe(CombineSwipeHandlers(_swipeDetectionController->GetOnSwipe(), [weak, attached](SwipeDirection direction) {
        if (!*attached) return;
        if (auto self = weak.lock()) self->OnSwipe(direction);
    }));
    _swipeAttached = true;
}

// The detector keeps a combined handler, so the hub's part is switched off rather than unlinked.
void GameStateMetagame::DetachSwipeHandler() {
    // The flag is cleared before the hub lets go of it, because the handler holds its own
    // reference and reads the value from there.
    if (_swipeAttachedFlag) *_swipeAttachedFlag = false;
    _swipeAttachedFlag.reset();
    _swipeAttached = false;
}

}  // namespace quorvex
