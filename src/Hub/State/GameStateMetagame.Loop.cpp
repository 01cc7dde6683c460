/*
 * Drives the hub as a loop of races. Each pass starts eight waits, lets the first to finish win,
 * cancels the others and runs the handler that belongs to the winner's position. Outside events
 * reach the waits through fields such as the last button click, the suspended flag and the
 * localization flag, which the waits poll. Handlers are awaited inside the pass, so no new race
 * starts until the current one is done.
 */
#include "Hub/State/GameStateMetagame.h"

#include <utility>
#include <vector>

#include "Constants/ForgetContexts.h"
#include "Data/AppLifetimeEvent.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

namespace quorvex {

using platform::CancellationToken;
using platform::CancellationTokenSource;
using platform::Task;

Task<> GameStateMetagame::RunLoop(CancellationToken token) {
    auto self = shared_from_this();
    while (!token.IsCancellationRequested()) co_await RunPass(token);
    // On cancellation RunPass may already have called this, so the exit steps have to stand being
    // run twice.
    RunExitSteps();
}

Task<> GameStateMetagame::RunPass(CancellationToken token) {
    CancellationTokenSource raceCts;
    // Fires when either the race is decided or the state's own token is cancelled, so the waits
    // need to watch just one token.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({raceCts.Token(), token});
    const CancellationToken raceToken = linked.Token();
    // Tried again on each pass until the StoreScreen step is completed and the handler is
    // attached.
    if (!_navigation->isSwipeSubscribed() && IsTutorialStepCompleted(TutorialType::StoreScreen)) _navigation->AttachSwipeHandler();

    std::vector<Task<>> waits;
    waits.reserve(8);
    // The order of these calls is the contract with the switch below: WhenAny returns the index,
    // so a wait inserted in the middle shifts the cases after it.
    waits.push_back(WaitForInput(raceToken));
    waits.push_back(WaitForRateUsTrigger(raceToken));
    waits.push_back(WaitForAppRefocus(raceToken));
    waits.push_back(WaitForStateResume(raceToken));
    waits.push_back(WaitForLocalizationChange(raceToken));
    waits.push_back(WaitForPendingSellXEvents(raceToken));
    waits.push_back(WaitForBadgeClick(raceToken));
    waits.push_back(WaitForSwipe(raceToken));
    ++_loopPasses;
    if (_onLoopPass) _onLoopPass(_loopPasses);
    auto [cancelled, winner] = co_await platform::SuppressCancellationThrow(platform::WhenAny(std::move(waits)));
    // Stops the seven losing waits. Without this they would go on polling beside those of the next
    // pass.
    raceCts.Cancel();
    // Unlinked, so that the state's token does not collect one dead child per pass.
    linked.Dispose();
    if (cancelled) {
        RunExitSteps();
        co_return;
    }

    RefreshButtonPips();
    switch (winner) {
        case 0:
            if (_lastButtonEvent) {
                // Copied because another click can overwrite the field while this one is being
                // processed. Handlers get the outer token, as the race token is already cancelled.
                const ButtonClickedMessage click = *_lastButtonEvent;
                co_await ProcessHasInput(click, token);
            }
            break;
        case 1: co_await _rateUs->ShowPopup(_resourceHudScreen.Get(), token); break;
        case 2:
            OnAppRefocus();
            break;
        // Resuming needs no handler; winning the race is enough to end the pass and start fresh
        // waits.
        case 3:
            break;
        case 4:
            ApplyLocalization();
            break;
        case 5: co_await _liveOps->ProcessTransitions(token); break;
        case 6: co_await _liveOps->ProcessBadgeTap(token); break;
        case 7:
            co_await ProcessSwipe(token);
            break;
        default:
            break;
    }
}

// Clicks during suspension are dropped. Of two clicks before the next poll, only the later one is
// kept.
void GameStateMetagame::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    if (isSuspended()) return;
    _lastButtonEvent = message;
}

Task<> GameStateMetagame::WaitForInput(CancellationToken token) {
    // Discards a click left from the previous pass, including one made while its handler was
    // running.
    _lastButtonEvent.reset();
    auto wait = platform::WaitUntil([this] { return _lastButtonEvent.has_value(); }, token);
    co_await wait;
}

Task<> GameStateMetagame::WaitForRateUsTrigger(CancellationToken token) {
    auto rateUs = _rateUsSystem;
    auto wait = platform::WaitUntil([rateUs] { return rateUs && rateUs->ShouldExternalTriggerFlow(); }, token);
    co_await wait;
}

Task<> GameStateMetagame::WaitForAppRefocus(CancellationToken token) {
    // Shared with the callback rather than held as a plain local, so it stays valid for as long as
    // either side needs it.
    auto regained = std::make_shared<bool>(false);
    platform::Subscription subscription;
    if (_appLifetimeEventSubscriber)
        subscription = _appLifetimeEventSubscriber->Subscribe([regained](const AppLifetimeEventMessage& message) {
            if (message.evt == AppLifetimeEvent::GainedFocus) *regained = true;
        });
    auto wait = platform::WaitUntil([regained] { return *regained; }, token);
    // Cancellation is swallowed so that the subscription is released below. The wait therefore
    // ends normally even when it is cancelled.
    co_await platform::SuppressCancellationThrow(std::move(wait));
    subscription.Dispose();
}

Task<> GameStateMetagame::WaitForStateResume(CancellationToken token) {
    // Waits for a full suspend and resume. Without this first step, a hub that is not suspended
    // would win the race at once on each pass.
    if (!_isSuspended) {
        auto suspended = platform::WaitUntil([this] { return _isSuspended; }, token);
        co_await suspended;
    }
    auto resumed = platform::WaitUntil([this] { return !_isSuspended; }, token);
    co_await resumed;
}

Task<> GameStateMetagame::WaitForLocalizationChange(CancellationToken token) {
    auto wait = platform::WaitUntil([this] { return _isLocalizationChanged; }, token);
    co_await wait;
}

Task<> GameStateMetagame::WaitForPendingSellXEvents(CancellationToken token) {
    while (true) {
        if (token.IsCancellationRequested()) co_return;
        if (!_isSellXProcessingBlocked) {
            const bool blocked = _liveOps->ShouldBlockTransitions();
            if (!blocked && _sellXSystem) _sellXSystem->ProcessLifecycle(false);
            // The block is tested again instead of reusing the earlier result, because lifecycle
            // processing has run in between.
            if (!_liveOps->ShouldBlockTransitions() && _sellXSystem && _sellXSystem->HasPendingTransitions() &&
                !_tutorialFlow->HasPendingTutorialsInOtherStates())
                co_return;
        }
        // A cancelled wait does not throw; the check at the top of the loop then ends the method.
        co_await platform::SuppressCancellationThrow(platform::NextFrame(platform::Phase::Update, token));
    }
}

Task<> GameStateMetagame::WaitForBadgeClick(CancellationToken token) {
    return _liveOps->WaitForBadgeTap(std::move(token));
}

Task<> GameStateMetagame::WaitForSwipe(CancellationToken token) { return _navigation->WaitForSwipe(std::move(token)); }

void GameStateMetagame::OnAppRefocus() {}

// Clearing the flag rearms WaitForLocalizationChange, which would otherwise complete at once on
// each following pass.
void GameStateMetagame::ApplyLocalization() { _isLocalizationChanged = false; }

// Ignored input also returns false: during a page switch, or when the tutorial rejects the button.
// The tutorial's own processing is started but not awaited.
Task<bool> GameStateMetagame::ProcessHasInput(ButtonClickedMessage input, CancellationToken token) {
    auto self = shared_from_this();
    if (_navigation->isSwitchingScreen()) co_return false;
    if (!_metagameTutorialSystem->IsInputValid(input, token)) co_return false;
    TaskExtensions::ForgetQuietly(_metagameTutorialSystem->ProcessUserInput(input.buttonName, token), ForgetContexts::GameStateMetagame2);

    Task<bool> page = Page(_navigation->activeScreen()).ProcessInput(input.buttonName, token);
    Task<bool> general = ProcessGeneralInput(input.buttonName, token);
    // Page and general handling both receive the click. If the page's part has already finished,
    // the general part is awaited and gives the result; otherwise a finished general part leaves
    // the result to the page.
    if (page.Status() == platform::TaskStatus::Succeeded) co_return co_await general;
    if (general.Status() == platform::TaskStatus::Succeeded) co_return co_await page;
    // Neither is done: both run on unobserved, and the loop goes on.
    co_return false;
}

}  // namespace quorvex
