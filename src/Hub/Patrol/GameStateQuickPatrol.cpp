/*
 * Runs the quick patrol popup as one coroutine: it picks the selected chapter's patrol settings,
 * shows the screen, then waits for button names and acts on them one at a time. The click
 * subscription writes a name into a shared slot and the loop reads it, so input and handling meet
 * only there. A handler answers true to end the popup, after which the screen is hidden and
 * disposed. Payment by energy or advertisement is reported through the context's callback; no
 * reward is granted here, and the group built here feeds just the preview.
 */
#include "Hub/Patrol/GameStateQuickPatrol.h"

#include <utility>

#include "Constants/AnalyticsSources.h"
#include "Hub/Patrol/QuickPatrolScreen.h"
#include "Resource/SimpleResourceGroup.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TransactionDetailsHelper.h"
#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

using LoadingStateHandler = platform::IRequestHandler<AdSystemGetAdLoadingStateRequest, AdSystemGetAdLoadingStateResponse>;
using ShowAdHandler = platform::IRequestHandler<ShowRewardAdTaskRequest, ShowRewardAdTaskResponse>;

}  // namespace

// The rewards helper is built from members of _deps, after the parameter has been moved into it,
// so _deps must stay declared before _rewards in the class.
GameStateQuickPatrol::GameStateQuickPatrol(Dependencies dependencies)
    : _deps(std::move(dependencies)), _rewards(_deps.allGearsConfiguration, _deps.gearDataSource, _deps.random) {}

platform::Task<> GameStateQuickPatrol::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunState(cancellationToken), cancellationToken);
}

platform::Task<> GameStateQuickPatrol::RunState(platform::CancellationToken cancellationToken) {
    // The handler captures this and merely stores the name; the work happens in the popup loop. It
    // must be disposed on both exits below, or a later click would write into a state that has
    // ended.
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe(
        [this](const ButtonClickedMessage& message) { _lastButton = message.buttonName; });
    try {
        co_await RunPopup(cancellationToken);
    } catch (...) {
        // A handler cannot co_await, so a failing or cancelled popup is torn down without the hide
        // step and the exception then travels on to OnRun.
        _clickSubscription.Dispose();
        DisposePopup();
        throw;
    }
    _clickSubscription.Dispose();
    // The screen is empty when RunPopup returned early, and a cancelled token skips the hide and
    // goes straight to disposal.
    if (auto* screen = _screen.Get(); screen && !cancellationToken.IsCancellationRequested()) co_await screen->Hide(cancellationToken);
    DisposePopup();
}

platform::Task<> GameStateQuickPatrol::RunPopup(platform::CancellationToken cancellationToken) {
    _patrolConfig = PatrolRewards::ConfigurationOf(_deps.chapterConfiguration.get(), _deps.playerStateSystem->GetCurrentSelectedChapter());
    // Without patrol settings there is no price and no shift length to show, so the popup ends
    // before a screen is created.
    if (!_patrolConfig) co_return;
    _screen = _deps.screenSystem->CreateScreen<QuickPatrolScreen>();
    if (_screen.IsNull()) co_return;
    SetupQuickPatrolScreen();
    // This changes just the button's look. A click on it still arrives, and SpendEnergy repeats
    // both checks before it takes anything.
    if (EnergyAmount() < _patrolConfig->quickRewardEnergyRequired || !CanQuickClaim()) _screen->SetEnergyButtonLockedVisual(true);
    co_await _screen->Show(cancellationToken);

    while (!cancellationToken.IsCancellationRequested()) {
        // Cancellation of the wait comes back as a bool instead of an exception, so the loop ends
        // normally and RunState does the cleanup.
        const bool cancelled = co_await platform::SuppressCancellationThrow(
            platform::WaitUntil([this] { return _lastButton.has_value(); }, cancellationToken));
        if (cancelled) break;
        // The name is passed by value, so the handler keeps its own copy even if another click
        // overwrites the slot while an advertisement is running.
        const bool shouldEnd = co_await ProcessUserInput(*_lastButton, cancellationToken);
        // Clearing after the handler, not before it, drops clicks that came in meanwhile; a double
        // tap therefore does not start a second purchase.
        _lastButton.reset();
        if (shouldEnd) break;
    }
}

void GameStateQuickPatrol::DisposePopup() {
    if (auto* screen = _screen.Get()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    // Resetting the reference makes a repeated call do nothing.
    _screen = {};
}

void GameStateQuickPatrol::SetupQuickPatrolScreen() {
    auto* screen = _screen.Get();
    if (!screen || !_patrolConfig) return;
    screen->SetEnergyRequired(_patrolConfig->quickRewardEnergyRequired);
    screen->ClearRewards();
    const auto times = _deps.getPatrolTimes->Invoke(PlayerStateGetPatrolTimesRequest{});
    const int64_t activation = times.timeSincePatrolWasActivated;
    // Zero means the patrol was not activated, and a start in the current second or later has not
    // yet run. The price stays visible but no preview is drawn; CanQuickClaim uses the same test.
    if (activation == 0 || activation >= PatrolRewards::NowSeconds(*_deps.timeSystem)) return;
    auto reward = BuildQuickPatrolRewardGroup(PatrolRewards::QuickSeconds(*_patrolConfig));
    if (!reward || !screen->GetRewardsParent()) return;
    // The gear of the shift is drawn at the claim, so the preview leaves it out.
    auto shown = std::make_shared<SimpleResourceGroup>();
    for (const auto& item : reward->Items())
        if (item && item->GetResourceType() != ResourceType::Gear) shown->Items().push_back(item);
    // A shift that pays gear alone leaves this group empty, so nothing is presented although the
    // shift can be claimed.
    if (!shown->Items().empty() && _deps.present) PatrolRewards::PresentPreview(*_deps.present, shown, screen->GetRewardsParent());
}

std::shared_ptr<IResourceGroup> GameStateQuickPatrol::BuildQuickPatrolRewardGroup(int64_t quickSeconds) {
    if (!_patrolConfig) return nullptr;
    return _rewards.Build(quickSeconds, *_patrolConfig);
}

bool GameStateQuickPatrol::CanQuickClaim() {
    if (!_patrolConfig) return false;
    const auto times = _deps.getPatrolTimes->Invoke(PlayerStateGetPatrolTimesRequest{});
    const int64_t activation = times.timeSincePatrolWasActivated;
    if (activation == 0 || activation >= PatrolRewards::NowSeconds(*_deps.timeSystem)) return false;
    // HasReward answers from the counts and the eligible gear list, so checking again before each
    // payment uses up no random draws.
    return _rewards.HasReward(PatrolRewards::QuickSeconds(*_patrolConfig), *_patrolConfig);
}

platform::Task<bool> GameStateQuickPatrol::ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") {
        // Closing reports false, so the receiver of the callback can tell it from a paid shift.
        Granted(false);
        co_return true;
    }
    if (buttonName == "WatchAdButton") co_return co_await WatchAd(cancellationToken);
    if (buttonName == "SpendEnergyButton") co_return SpendEnergy();
    // The subscription does not filter by name, so clicks of unrelated buttons end up here and
    // leave the popup open.
    co_return false;
}

platform::Task<bool> GameStateQuickPatrol::WatchAd(platform::CancellationToken cancellationToken) {
    // An advertisement is only worth watching for a shift that pays.
    const bool loaded = _deps.adSystem &&
                        static_cast<LoadingStateHandler&>(*_deps.adSystem).Invoke(AdSystemGetAdLoadingStateRequest{}).isAdLoaded;
    // A missing advertisement system counts as not loaded, which also guards the dereference
    // further down.
    if (!loaded || !CanQuickClaim()) {
        Deny();
        co_return false;
    }
    const float timeout = _deps.globalData ? _deps.globalData->GetData(0).noAdTimeoutSeconds : 0.0f;
    auto shown = static_cast<ShowAdHandler&>(*_deps.adSystem).Invoke(ShowRewardAdTaskRequest(timeout, cancellationToken, AnyMap{}));
    if (_deps.busySpinner) _deps.busySpinner->Show();
    AdResponse result;
    try {
        // The spinner is already showing, so the exception path has to hide it before rethrowing
        // or it would stay on screen.
        result = co_await shown.ShowRewardAdTask;
    } catch (...) {
        if (_deps.busySpinner) _deps.busySpinner->Hide();
        throw;
    }
    if (_deps.busySpinner) _deps.busySpinner->Hide();
    // Success alone counts as payment. Other statuses are logged and return false, so the popup
    // stays open and the player can choose again.
    if (result.statusCode == AdStatusCode::Success) {
        Granted(true);
        co_return true;
    }
    GameLogger::LogInformation("[GameStateQuickPatrol] Video Ad didn't complete: " + std::to_string(static_cast<int32_t>(result.statusCode)) +
                               ", " + result.errorMessage);
    co_return false;
}

bool GameStateQuickPatrol::SpendEnergy() {
    if (!_patrolConfig) return false;
    if (!CanQuickClaim()) {
        Deny();
        return false;
    }
    const int32_t price = _patrolConfig->quickRewardEnergyRequired;
    // A price of 0 or less makes the shift free: it is granted without touching the wallet, so
    // even an empty inventory passes here.
    if (price < 1) {
        Granted(true);
        return true;
    }
    // With a price of 5, an amount of 4 is denied and 5 goes through. An empty inventory reads as
    // 0 and the price is at least 1 here, so this also keeps the wallet access below from a null
    // inventory.
    if (EnergyAmount() < price) {
        Deny();
        return false;
    }
    auto wallet = _deps.inventory->GetWallet(ResourceType::Energy);
    if (auto handle = wallet->BeginTransaction(TransactionDetailsHelper::Spend(price, price, AnalyticsSources::ENERGY_OUT_SOURCE)))
        handle->Complete();
    Granted(true);
    return true;
}

int64_t GameStateQuickPatrol::EnergyAmount() {
    if (!_deps.inventory) return 0;
    return _deps.inventory->GetWallet(ResourceType::Energy)->GetTotalAmount();
}

void GameStateQuickPatrol::Deny() {
    if (_deps.haptics)
        _deps.haptics->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ActionDenied, 0, {}});
}

void GameStateQuickPatrol::Granted(bool paid) {
    if (context().onRewardsGranted) context().onRewardsGranted(paid);
}

}  // namespace quorvex
