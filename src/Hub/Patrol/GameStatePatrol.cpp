/*
 * Runs the hub's patrol popup: it shows how long the patrol has lasted, previews the pending
 * rewards and grants them on a claim. Button messages store a name in _lastButton, and the loop in
 * RunPopup takes it from there and handles one input at a time. Beside that loop a refresh task
 * rewrites the timer and the claim button. The activation and claim times live in the player state
 * and are mirrored in fields, so a claim has to update both. Refreshing has to stop before the
 * screen is disposed.
 */
#include "Hub/Patrol/GameStatePatrol.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Constants/AnalyticsSources.h"
#include "Constants/ForgetContexts.h"
#include "Hub/Patrol/PatrolScreen.h"
#include "Resource/SimpleResourceGroup.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TimerHelper.h"
#include "platform/Exceptions.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// The texts show whole seconds, so one refresh per second keeps them current.
constexpr int64_t kRefreshMilliseconds = 1000;

// The moment rewards are counted from; 0 means not set. Activation 5000 with claimed 0 gives 5000,
// with claimed 7000 it gives 7000, and two zeros give 0, which callers treat as no patrol.
int64_t BaseTime(int64_t activation, int64_t claimed) { return claimed != 0 ? claimed : activation; }

}  // namespace

// _rewards reads from _deps because the parameter has been moved from by then, so _deps has to be
// declared before _rewards in the class.
GameStatePatrol::GameStatePatrol(Dependencies dependencies)
    : _deps(std::move(dependencies)), _rewards(_deps.allGearsConfiguration, _deps.gearDataSource, _deps.random) {}

// The refresh task is not awaited and can still be suspended at this point; the shared flag tells
// it to stop without reading this object again.
GameStatePatrol::~GameStatePatrol() { StopRefreshing(); }

// 3725 gives "01:02:05" and a negative value gives "00:00:00". The hours do not wrap at a day, so
// 86400 gives "24:00:00".
std::string GameStatePatrol::FormatSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buffer;
}

platform::Task<> GameStatePatrol::OnRun(platform::CancellationToken cancellationToken) {
    return EndOnCancellation(RunState(cancellationToken), cancellationToken);
}

platform::Task<> GameStatePatrol::RunState(platform::CancellationToken cancellationToken) {
    // Taps made in the quick patrol popup land here too and are dropped after its push returns.
    _clickSubscription = _deps.buttonClickedSubscriber->Subscribe(
        [this](const ButtonClickedMessage& message) { _lastButton = message.buttonName; });
    try {
        co_await RunPopup(cancellationToken);
    } catch (...) {
        // C++ does not allow co_await inside a handler, so this path drops the screen without the
        // Hide that Close awaits. The refresh stops first, so that it does not write to a disposed
        // screen.
        StopRefreshing();
        _clickSubscription.Dispose();
        DisposePopup();
        throw;
    }
    co_await Close(cancellationToken);
}

platform::Task<> GameStatePatrol::RunPopup(platform::CancellationToken cancellationToken) {
    _patrolScreen = _deps.screenSystem->CreateScreen<PatrolScreen>();
    // RunState still goes on to Close, which copes with a missing screen.
    if (_patrolScreen.IsNull()) co_return;
    // Filled before Show, so the popup does not appear with empty texts.
    SetupPatrolScreen();
    // Started without awaiting, so the timer already runs while the popup is being shown. The task
    // gets its own copy of the _alive pointer, which outlives this object if need be.
    TaskExtensions::ForgetQuietly(UpdatePatrolTimer(_alive, _refreshes.Token()), ForgetContexts::GameStatePatrol1);
    // A tap made during the show stays in _lastButton and is handled right after; of several taps
    // the last one counts.
    co_await _patrolScreen->Show(cancellationToken);

    while (!cancellationToken.IsCancellationRequested()) {
        // A cancellation comes back as a bool instead of an exception, so the loop ends normally
        // and RunState reaches Close.
        const bool cancelled = co_await platform::SuppressCancellationThrow(
            platform::WaitUntil([this] { return _lastButton.has_value(); }, cancellationToken));
        if (cancelled) break;
        const bool shouldEnd = co_await ProcessUserInput(*_lastButton, cancellationToken);
        // Reset after the handling, not before: a second tap on the claim button while the first
        // claim is still being presented is dropped here instead of starting another claim.
        _lastButton.reset();
        if (shouldEnd) break;
    }
}

platform::Task<> GameStatePatrol::Close(platform::CancellationToken cancellationToken) {
    StopRefreshing();
    _clickSubscription.Dispose();
    // With a cancelled token the hide is skipped and the screen is disposed straight away.
    if (auto* screen = _patrolScreen.Get(); screen && !cancellationToken.IsCancellationRequested())
        co_await screen->Hide(cancellationToken);
    DisposePopup();
}

void GameStatePatrol::StopRefreshing() {
    *_alive = false;
    // Cancelling reaches a refresh that is waiting in its delay, while the flag covers the case
    // that this object is gone. Nothing in these methods turns refreshing back on, so a second run
    // of the same object would show a timer that stands still.
    _refreshes.Cancel();
}

void GameStatePatrol::DisposePopup() {
    if (auto* screen = _patrolScreen.Get()) _deps.screenSystem->DisposeScreen(platform::ObjectRef<MenuScreen>(screen));
    // Cleared so that a repeated call finds no screen and does nothing.
    _patrolScreen = {};
}

const PatrolConfiguration* GameStatePatrol::SelectedConfiguration() {
    return PatrolRewards::ConfigurationOf(_deps.chapterConfiguration.get(), _deps.playerStateSystem->GetCurrentSelectedChapter());
}

void GameStatePatrol::SetupPatrolScreen() {
    const auto times = _deps.getPatrolTimes->Invoke(PlayerStateGetPatrolTimesRequest{});
    // Despite their names both values are points in time, in Unix seconds, not durations: they are
    // compared with the current time below.
    _activationTimestampSeconds = times.timeSincePatrolWasActivated;
    _lastRewardsClaimedTimestampSeconds = times.timeSincePatrolRewardsClaimed;
    const int64_t now = PatrolRewards::NowSeconds(*_deps.timeSystem);
    // Activated on the first opening and again on any opening a day or more after the last activation.
    if (_activationTimestampSeconds == 0 || now - _activationTimestampSeconds >= PatrolRewards::PATROL_CAP_SECONDS) {
        // The stored claim time is passed back unchanged, so activating does not touch it.
        _deps.setPatrolTimes->Invoke(PlayerStateSetPatrolTimesRequest{now, _lastRewardsClaimedTimestampSeconds});
        _activationTimestampSeconds = now;
    }
    // The shown timer starts at the later of the two times: activation 1000 and claim 5000 give
    // 5000000 ms, activation 9000 and claim 5000 give 9000000 ms.
    if (_lastRewardsClaimedTimestampSeconds >= 1 && _activationTimestampSeconds < _lastRewardsClaimedTimestampSeconds)
        _patrolStartTimeInMilliseconds = _lastRewardsClaimedTimestampSeconds * 1000;
    else if (_activationTimestampSeconds >= 1)
        _patrolStartTimeInMilliseconds = _activationTimestampSeconds * 1000;
    else
        _patrolStartTimeInMilliseconds = 0;
    if (auto* screen = _patrolScreen.Get()) screen->SetTimerText(GetCurrentTimerText());

    const PatrolConfiguration* config = SelectedConfiguration();
    // Without a configuration for the selected chapter the timer text is already set, but rates,
    // preview and claim button stay as the screen has them.
    if (!config) return;
    if (auto* screen = _patrolScreen.Get()) {
        screen->SetQuickRewardEnergyRequired(config->quickRewardEnergyRequired);
        screen->SetRewardRates(config->gearPerHour, config->coinsPerHour, config->gemsPerHour);
    }
    // Kept for the refresh task, which updates the claim button from it without looking up the
    // chapter again.
    _currentPatrolConfiguration = config;
    TryPresentPendingRewardsPreview(config);
    UpdateClaimButtonState(config);
}

std::string GameStatePatrol::GetCurrentTimerText() {
    if (_patrolStartTimeInMilliseconds == 0) return TimerHelper::FormatIncreasingTimer(0, 0, false);
    const int64_t nowMs = _deps.timeSystem->GetUtTimeNow().ToUnixMilliseconds();
    // A clock that is behind the start time counts as no time passed.
    const int64_t elapsed = std::max<int64_t>(0, nowMs - _patrolStartTimeInMilliseconds);
    // One second beyond the cap, because the division rounds down: 86400999 ms still gives 86400,
    // so the last counted value and the fixed one are the same text.
    const int64_t capMs = (PatrolRewards::PATROL_CAP_SECONDS + 1) * 1000;
    // At the cap the text stays "24:00:00"; the day form of the shared formatter has no text here.
    return FormatSeconds(elapsed < capMs ? elapsed / 1000 : PatrolRewards::PATROL_CAP_SECONDS);
}

void GameStatePatrol::UpdatePatrolButtonsState() { UpdateClaimButtonState(_currentPatrolConfiguration); }

void GameStatePatrol::UpdateClaimButtonState(const PatrolConfiguration* config) {
    auto* screen = _patrolScreen.Get();
    if (!screen || !config) return;
    // Read afresh on each call, so a claim that was just stored locks the button again.
    const auto times = _deps.getPatrolTimes->Invoke(PlayerStateGetPatrolTimesRequest{});
    const int64_t base = BaseTime(times.timeSincePatrolWasActivated, times.timeSincePatrolRewardsClaimed);
    if (base == 0) {
        screen->SetClaimButtonState(false, "");
        return;
    }
    const int64_t elapsed = PatrolRewards::NowSeconds(*_deps.timeSystem) - base;
    const int64_t minimum = PatrolRewards::MinimumCollectTime(*config);
    // With a minimum of 600 seconds and 150 passed, the button is locked and shows "00:07:30". If
    // the clock is behind the base time, the countdown shows the full minimum and no more.
    if (elapsed < minimum)
        screen->SetClaimButtonState(false, FormatSeconds(minimum - std::max<int64_t>(0, elapsed)));
    else
        screen->SetClaimButtonState(true, "");
}

void GameStatePatrol::ClearPreview() {
    if (auto* screen = _patrolScreen.Get()) screen->ClearRewards();
}

void GameStatePatrol::TryPresentPendingRewardsPreview(const PatrolConfiguration* config) {
    auto* screen = _patrolScreen.Get();
    if (!screen || !screen->GetRewardsParent()) return;
    // Emptied before the checks below, so an early return leaves no outdated preview behind.
    screen->ClearRewards();
    if (!config) return;
    // Uses the mirrored fields, not the player state, so they have to be current before this is
    // called.
    const int64_t base = BaseTime(_activationTimestampSeconds, _lastRewardsClaimedTimestampSeconds);
    if (base == 0) return;
    int64_t elapsed = PatrolRewards::NowSeconds(*_deps.timeSystem) - base;
    if (elapsed < 1) return;
    // Capped and checked against the minimum in the same way as a normal claim, so no preview
    // appears for a time too short to claim.
    elapsed = std::min(elapsed, PatrolRewards::PATROL_CAP_SECONDS);
    if (elapsed < PatrolRewards::MinimumCollectTime(*config)) return;
    auto reward = BuildPatrolRewardGroup(elapsed, *config);
    if (!reward || reward->Items().empty()) return;

    // The preview's gear is only a count: the claim draws its own.
    int32_t gearCount = 0;
    // Gear is split off from the rest: coins, gear, gems, gear become a shown group of coins and
    // gems and a gear count of 2.
    auto shown = std::make_shared<SimpleResourceGroup>();
    for (const auto& item : reward->Items()) {
        if (item && item->GetResourceType() == ResourceType::Gear)
            ++gearCount;
        else
            shown->Items().push_back(item);
    }
    if (!shown->Items().empty() && _deps.present) PatrolRewards::PresentPreview(*_deps.present, shown, screen->GetRewardsParent());
    if (gearCount > 0) screen->ShowGearRewardPreview(gearCount);
}

std::shared_ptr<IResourceGroup> GameStatePatrol::BuildPatrolRewardGroup(int64_t elapsedSeconds, const PatrolConfiguration& config) {
    return _rewards.Build(elapsedSeconds, config);
}

platform::Task<bool> GameStatePatrol::TryCollectPatrolRewards(bool isQuickClaim, platform::CancellationToken cancellationToken) {
    const PatrolConfiguration* config = SelectedConfiguration();
    if (!config) co_return false;
    const auto times = _deps.getPatrolTimes->Invoke(PlayerStateGetPatrolTimesRequest{});
    const int64_t now = PatrolRewards::NowSeconds(*_deps.timeSystem);
    int64_t elapsed = 0;
    if (isQuickClaim) {
        const int64_t activation = times.timeSincePatrolWasActivated;
        if (activation == 0 || activation >= now) co_return false;
        // A quick claim pays a fixed span taken from the configuration, whatever time has passed;
        // the check above merely requires an activation that lies in the past.
        elapsed = PatrolRewards::QuickSeconds(*config);
    } else {
        const int64_t base = BaseTime(times.timeSincePatrolWasActivated, times.timeSincePatrolRewardsClaimed);
        if (base == 0 || now - base < 1) co_return false;
        // Time beyond the cap earns nothing more: 200000 seconds since the base count as 86400.
        elapsed = std::min(now - base, PatrolRewards::PATROL_CAP_SECONDS);
        if (elapsed < PatrolRewards::MinimumCollectTime(*config)) co_return false;
    }
    auto reward = BuildPatrolRewardGroup(elapsed, *config);
    // Left before the times are stored, so a claim that yields nothing does not cost the player
    // the time collected so far.
    if (!reward || reward->Items().empty()) co_return false;

    // A quick claim leaves the stored times alone, so the running patrol keeps its progress.
    if (isQuickClaim) {
        TryPresentPendingRewardsPreview(config);
        UpdateClaimButtonState(config);
    } else {
        // Stored before the presentation, so a claim cut short during its animation still counts.
        _deps.setPatrolTimes->Invoke(PlayerStateSetPatrolTimesRequest{now, now});
        // The mirrored times follow the stored ones, so the timer text and the next preview start
        // again from zero.
        _activationTimestampSeconds = now;
        _lastRewardsClaimedTimestampSeconds = now;
        _patrolStartTimeInMilliseconds = now * 1000;
    }
    co_await PresentPatrolReward(reward, cancellationToken);
    ClearPreview();
    co_return true;
}

platform::Task<> GameStatePatrol::PresentPatrolReward(std::shared_ptr<IResourceGroup> rewardGroup,
                                                      platform::CancellationToken cancellationToken) {
    // Sent before the view is prepared, so the rewards are dispensed even when there is no reward
    // view system to show them.
    auto granted = _deps.dispense->Invoke(ResourceDispenseRequest{rewardGroup, true, AnalyticsSources::CHAPTER_COMPLETED});
    auto data = std::make_shared<RewardPresentationDataBase>();
    if (_deps.localization)
        data->titleText = _deps.localization->Invoke(LocalizedStringRequest("GENERIC_SCREEN_TITLE_CONGRATULATIONS")).localizedText;
    data->resourceGroup = rewardGroup;
    data->completeHandles = std::move(granted.completeHandles);
    data->resourcePresentationType = ResourcePresentationType::TwoD;
    data->resourceStyle = ResourceStyle::GenericScreen;
    data->isHudVisible = false;
    data->shouldHideResourceHud = false;
    if (!_deps.rewardViewSystem) co_return;
    const Context& hub = context();
    co_await _deps.rewardViewSystem->Present(data, hub.resourceLocatorsController, hub.resourceHudScreen, hub.hudScreen,
                                             hub.bottomHudScreen, {}, {}, {}, false, cancellationToken);
}

// The name is taken by value because a new tap can overwrite _lastButton while this is suspended.
// True ends the input loop; unknown names are ignored.
platform::Task<bool> GameStatePatrol::ProcessUserInput(std::string buttonName, platform::CancellationToken cancellationToken) {
    if (buttonName == "CloseButton" || buttonName == "BackButton") co_return true;
    if (buttonName == "ClaimButton") {
        if (co_await TryCollectPatrolRewards(false, cancellationToken)) {
            UpdatePatrolButtonsState();
            if (auto* screen = _patrolScreen.Get()) screen->SetTimerText(GetCurrentTimerText());
        }
    } else if (buttonName == "QuickClaim_Button") {
        co_await QuickPatrol(cancellationToken);
    }
    co_return false;
}

platform::Task<> GameStatePatrol::QuickPatrol(platform::CancellationToken cancellationToken) {
    // Shared with the callback, which may be kept longer than this coroutine runs. It starts as
    // false, so closing the quick patrol without a grant, or having no push function, counts as
    // not paid.
    auto paid = std::make_shared<bool>(false);
    GameStateQuickPatrolContext quick;
    // Copies just the hub references, the base part of the quick patrol context; the callback is
    // set separately.
    static_cast<PatrolHubReferences&>(quick) = context();
    quick.onRewardsGranted = [paid](bool granted) { *paid = granted; };
    if (_deps.pushQuickPatrol) co_await _deps.pushQuickPatrol(quick, cancellationToken);
    if (!*paid) {
        UpdatePatrolButtonsState();
        co_return;
    }
    if (co_await TryCollectPatrolRewards(true, cancellationToken)) UpdatePatrolButtonsState();
}

platform::Task<> GameStatePatrol::UpdatePatrolTimer(std::shared_ptr<bool> alive, platform::CancellationToken cancellationToken) {
    // The flag is tested first: once it is false the loop ends without touching a member of an
    // object that may be gone.
    while (*alive && !cancellationToken.IsCancellationRequested() && !_patrolScreen.IsNull()) {
        _patrolScreen->SetTimerText(GetCurrentTimerText());
        UpdatePatrolButtonsState();
        // The delay follows the game's time scale, but the texts are computed from timestamps, so
        // a slowed or late refresh does not make the timer drift.
        co_await platform::DelayMilliseconds(kRefreshMilliseconds, platform::DelayType::Scaled, cancellationToken);
    }
}

}  // namespace quorvex
