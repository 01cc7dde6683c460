/*
 * Starts a level from the hub and keeps the energy that pays for it. A player's own start goes
 * through TryEnterQuorvex, which spends energy and then joins the trial and automatic starts in
 * EnterQuorvex, where the transition is awaited, tutorial progress is stored and the switch of
 * state is queued. If the wallet is short, an extra-energy popup is pushed instead.
 * WaitForEnergyRefill runs beside this as a per-frame loop that turns elapsed time into energy,
 * and it shares its period settings with the full-energy notification that is planned after a
 * spend.
 */
#include "Hub/State/GameStateMetagame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Constants/AnalyticsSources.h"
#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Constants/LocXKeys.h"
#include "Constants/MagicNumbers.h"
#include "Constants/Texts.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/State/HubPopupContexts.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr const char* EnergyRefillSource = "energy refill source";
constexpr const char* EnergyFullTitleKey = LocXKeys::NOTIFICATION_TITLE_ENERGY_FULL;
constexpr const char* EnergyFullMessageKey = LocXKeys::NOTIFICATION_DESC_ENERGY_FULL;
constexpr int64_t MillisecondsPerMinute = 60000;

// Minutes per refill period and energy per period; a value of 0 or below is taken as unset.
struct RefillSettings {
    int32_t minutes = MagicNumbers::DEFAULT_ENERGY_REFILL_MINUTES;
    int32_t amount = MagicNumbers::DEFAULT_ENERGY_REFILL_AMOUNT;

    // Each field is tested on its own, so data with 0 minutes and an amount of 3 keeps the default
    // minutes and takes the 3. A configured 0 therefore never reaches the divisions by minutes or
    // amount.
    static RefillSettings From(const ExtraEnergyPopUpData& data) {
        RefillSettings settings;
        if (data.MinutesToRefillEnergy > 0) settings.minutes = data.MinutesToRefillEnergy;
        if (data.EnergyRefillAmount > 0) settings.amount = data.EnergyRefillAmount;
        return settings;
    }
};

// Baseline for a normal start, with the tutorial, trial and resume fields switched off.
// EnterTrials builds on it and overrides only the trial fields.
GameStateQuorvexContext LevelListContext(int32_t chapter) {
    GameStateQuorvexContext context;
    context.runMode = QuorvexRunMode::FromLevelList;
    context.existingState.reset();
    context.cameFromQuorvex = false;
    context.isTutorialFlow = false;
    context.isTrial = false;
    context.currentChapter = chapter;
    return context;
}

}  // namespace

// Calls are built before they are awaited: g++ 12 mishandles temporaries that live across a co_await.
Task<> GameStateMetagame::TryEnterQuorvex(CancellationToken token) {
    auto self = shared_from_this();
    const int32_t cost = _extraEnergyPopUpData->GetData(0).PlayGameEnergyCost;
    std::shared_ptr<IPlayerWallet> energy = _playerInventorySystem->GetWallet(ResourceType::Energy);
    if (energy->GetTotalAmount() >= cost) {
        // This must be tested before the spend, while the total is still at the maximum.
        // WaitForEnergyRefill grants nothing at its cap but measures elapsed time from the last
        // refill, so a stale start time could pay the spent energy straight back.
        if (energy->GetTotalAmount() >= MagicNumbers::ENERGY_RESOURCE_MAX && _energyResetTimerHandler)
            _energyResetTimerHandler->Invoke(PlayerStateEnergyResetTimerRequest{});
        energy->BeginTransaction(TransactionDetailsHelper::Spend(cost, cost, AnalyticsSources::ENERGY_OUT_SOURCE))->Complete();
        // Comes after the completed spend because the delay is worked out from the wallet's
        // current total.
        ScheduleEnergyFullNotification();
        const int32_t chapter = _playerStateSystem->GetCurrentSelectedChapter();
        Task<> entry = EnterQuorvex(chapter, LevelListContext(chapter), token);
        co_await entry;
        co_return;
    }

    // Hiding the badges is not awaited, so the popup is queued without delay. The badges come back
    // once the awaited popup has ended.
    TaskExtensions::ForgetQuietly(HideBadges(token), ForgetContexts::GameStateMetagame7);
    HubReferences references = CurrentHubReferences();
    // The popup's context is built without the bottom HUD; the other hub references are passed on.
    references.bottomHudScreen.reset();
    Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::EXTRA_ENERGY, references.Into<GameStateExtraEnergyContext>(), token);
    co_await popup;
    TaskExtensions::ForgetQuietly(ShowBadges(token), ForgetContexts::GameStateMetagame8);
}

// Spends no energy itself, so a caller that charges for the level must do so first. The context is
// taken by value because it is moved into the queued state switch at the end.
Task<> GameStateMetagame::EnterQuorvex(int32_t chapterIndex, GameStateQuorvexContext context, CancellationToken token) {
    auto self = shared_from_this();
    if (_gameBackgroundSystem)
        TaskExtensions::ForgetQuietly(_gameBackgroundSystem->LoadAndInstantiateBackgroundIfNeeded(chapterIndex, token),
                                      ForgetContexts::GameStateMetagame17);
    // Read before the flags are changed below, so the transition reflects progress as it was on
    // entry. With only the first two flags set, FtueFade is still used.
    const bool allMatchesDone = _playerStateSystem->GetFirstMatchTutorialCompleted() && _playerStateSystem->GetSecondMatchTutorialCompleted() &&
                                _playerStateSystem->GetThirdMatchTutorialCompleted();
    const TransitionType transition = allMatchesDone ? TransitionType::BlackScreen : TransitionType::FtueFade;
    if (_transitionHandler) {
        Task<> shown = _transitionHandler->Invoke(TransitionScreenRequest{TransitionAction::Show, transition}).transitionTask;
        co_await shown;
    }
    // WaitForPendingSellXEvents skips its live-ops work while this flag is set.
    _isSellXProcessingBlocked = false;

    const bool first = _playerStateSystem->GetFirstMatchTutorialCompleted();
    const bool second = _playerStateSystem->GetSecondMatchTutorialCompleted();
    const bool third = _playerStateSystem->GetThirdMatchTutorialCompleted();
    int32_t matchNumber = 0;
    // One entry advances at most one flag. With none set, the first is stored and 1 is reported;
    // with only the first set, the second is stored and 2 is reported. Other combinations store
    // and report nothing.
    if (!first && !second && !third) {
        _playerStateSystem->SetFirstMatchTutorialCompleted(true);
        matchNumber = 1;
    } else if (first && !second && !third) {
        _playerStateSystem->SetSecondMatchTutorialCompleted(true);
        matchNumber = 2;
    }
    // Progress is already stored at this point, so a hub without analytics loses only the report.
    if (matchNumber != 0 && _analyticsSystem) {
        AnyMap properties;
        properties["ftue_match_number"] = matchNumber;
        _analyticsSystem->Report("ftue_match_completed", properties);
    }
    // The context is moved away here and must not be read afterwards. The switch is only queued,
    // and the camera is enabled without waiting for it.
    _gameManager->EnqueueSwitchStateByName(GameStateNames::QUORVEX, std::move(context));
    if (_gameSceneSystem) _gameSceneSystem->EnableQuorvexCamera();
}

// The trial index takes the place of the chapter, both in the context and for the background that
// EnterQuorvex loads. Energy is neither checked nor spent on this path.
Task<> GameStateMetagame::EnterTrials(CancellationToken token) {
    auto self = shared_from_this();
    DeactivateVisuals(MainScreenFrom::FromTrials);
    const TrialData& trial = context().trialData;
    GameStateQuorvexContext level = LevelListContext(trial.trialIndex);
    level.isTrial = true;
    // Difficulty is passed on as a number from 0 to 2, and a value other than Hard or Medium falls
    // back to 0.
    switch (trial.trialDifficulty) {
        case TrialDifficulty::Hard: level.currentTrialDifficulty = 2; break;
        case TrialDifficulty::Medium: level.currentTrialDifficulty = 1; break;
        default: level.currentTrialDifficulty = 0; break;
    }
    Task<> entry = EnterQuorvex(trial.trialIndex, std::move(level), token);
    co_await entry;
}

// Enters the currently selected chapter like TryEnterQuorvex, but without the energy check and the
// spend.
Task<> GameStateMetagame::EnterQuorvexAutomatically(CancellationToken token) {
    auto self = shared_from_this();
    const int32_t chapter = _playerStateSystem->GetCurrentSelectedChapter();
    Task<> entry = EnterQuorvex(chapter, LevelListContext(chapter), token);
    co_await entry;
}

void GameStateMetagame::ScheduleEnergyFullNotification() {
    if (!_notificationHandler) return;
    // The cancel goes out before the check for full energy, so a notification planned earlier does
    // not stay behind when there is nothing left to refill.
    _notificationHandler->Invoke(LocalNotificationOSRequest{NotificationAction::Cancel, Texts::NOTIFICATION_ID_ENERGY_FULL, {}, {}, 0});
    const int64_t energy = _playerInventorySystem->GetWallet(ResourceType::Energy)->GetTotalAmount();
    if (energy >= MagicNumbers::ENERGY_RESOURCE_MAX_REFILL) return;

    const RefillSettings settings = RefillSettings::From(_extraEnergyPopUpData->GetData(0));
    // Without a localization handler the key itself becomes the text.
    auto localized = [this](const char* key) {
        return _localizedStringHandler ? _localizedStringHandler->Invoke(LocalizedStringRequest(key)).localizedText : std::string(key);
    };
    const std::string title = localized(EnergyFullTitleKey);
    const std::string message = localized(EnergyFullMessageKey);
    const float missing = static_cast<float>(MagicNumbers::ENERGY_RESOURCE_MAX_REFILL - energy);
    // The division is done in floating point and rounded up, since a part period still has to run
    // in full. With 7 energy missing and 2 per period, 3.5 becomes 4 periods; at 10 minutes each
    // the delay is 2400 seconds.
    const double periods = std::ceil(static_cast<double>(missing / static_cast<float>(settings.amount)));
    // The notification request carries 32-bit seconds.
    const double delay = std::clamp(static_cast<double>(settings.minutes) * periods * 60.0, 0.0,
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
    _notificationHandler->Invoke(LocalNotificationOSRequest{NotificationAction::Schedule, Texts::NOTIFICATION_ID_ENERGY_FULL, title, message,
                                                            static_cast<int32_t>(delay)});
}

Task<> GameStateMetagame::WaitForEnergyRefill(CancellationToken token) {
    auto self = shared_from_this();
    // The settings are read once, before the loop, so data that changes later has no effect until
    // this method is started again.
    RefillSettings settings;
    if (_extraEnergyPopUpData && _extraEnergyPopUpData->IsAvailable()) settings = RefillSettings::From(_extraEnergyPopUpData->GetData(0));
    if (!_playerInventorySystem || !_lastEnergyRefillRequest || !_timeSystem) co_return;

    while (!token.IsCancellationRequested()) {
        const int64_t last = _lastEnergyRefillRequest->Invoke(PlayerStateGetLastEnergyRefillRequest{}).lastEnergyRefillTimeSpan;
        const int64_t now = DateTimeExtension::AsMillisecondsFromEpoch(_timeSystem->GetUtTimeNow());
        std::shared_ptr<IPlayerWallet> wallet = _playerInventorySystem->GetWallet(ResourceType::Energy);
        const int64_t energy = wallet->GetTotalAmount();
        const int64_t elapsed = now - last;
        MetagameResourceHudScreen* resources = _resourceHudScreen.Get();

        if (energy < MagicNumbers::ENERGY_RESOURCE_MAX_REFILL) {
            // Both divisions drop the remainder. With 10-minute periods, 1500000 ms elapsed are 25
            // minutes and count as 2 periods.
            const int64_t periods = (elapsed / MillisecondsPerMinute) / settings.minutes;
            if (periods >= 1) {
                // Capped so that a long absence can't lift energy above the refill limit. If 1
                // energy is missing and 3 periods of 2 are due, the gain is 1 and not 6.
                const int64_t gain = std::min<int64_t>(settings.amount * periods, MagicNumbers::ENERGY_RESOURCE_MAX_REFILL - energy);
                std::shared_ptr<ICompleteHandle> handle = wallet->BeginTransaction(TransactionDetailsHelper::Gain(gain, gain, EnergyRefillSource, {}));
                if (_energyResetTimerHandler) _energyResetTimerHandler->Invoke(PlayerStateEnergyResetTimerRequest{});
                // Completed on every pass, the one that reaches the cap included, so the shown
                // energy follows the stored one.
                handle->Complete();
                if (resources) resources->UpdateProgressBar(static_cast<float>(energy));
            }
        }

        // Seconds left in the current period: at 10 minutes per period and 150000 ms elapsed, 600
        // - 150 gives 450.
        const int64_t countdown = int64_t{settings.minutes} * 60 - elapsed / 1000;
        if (resources) {
            resources->UpdateLabel(energy, ResourceType::Energy);
            resources->UpdateEnergyRefillCounter(countdown);
            // The wallet is asked again because `energy` dates from before the gain; a refill that
            // reaches the cap hides the counter in the same pass.
            const bool shouldShow = wallet->GetTotalAmount() < MagicNumbers::ENERGY_RESOURCE_MAX_REFILL;
            // Cancellation comes back as true and ends the loop without an exception. The screen
            // may have gone during the wait, so it is fetched again before its next use.
            if (co_await platform::SuppressCancellationThrow(resources->TryShowEnergyRefillCounter(shouldShow, token))) break;
            if (MetagameResourceHudScreen* still = _resourceHudScreen.Get()) still->UpdateEnergyProgressBar();
        }
        // Gives the frame back on each pass. Without a resource screen this is the only wait in
        // the loop, which would otherwise spin and block its thread.
        if (co_await platform::SuppressCancellationThrow(platform::NextFrame(platform::Phase::Update, token))) break;
    }
}

}  // namespace quorvex
