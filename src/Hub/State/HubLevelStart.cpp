/*
 * Starts levels from the hub and keeps the energy that pays for them. The play button either
 * spends the cost from the energy wallet or pushes the extra-energy popup, while trial and
 * automatic starts leave the wallet alone; all three lead into Enter, which shows a transition,
 * marks the early tutorial matches and queues the switch to the level. A separate per-frame loop
 * credits energy for elapsed time and drives the countdown on the resource bar. Both sides work on
 * the same wallet and refill timer, so the spend is completed before the energy-full notification
 * is computed. Each coroutine first takes the host's lifetime object into a local, since it still
 * uses its members after its waits.
 */
#include "Hub/State/HubLevelStart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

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
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/State/HubPopupContexts.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace levelstart {

constexpr const char* EnergyRefillSource = "energy refill source";
constexpr const char* EnergyFullTitleKey = LocXKeys::NOTIFICATION_TITLE_ENERGY_FULL;
constexpr const char* EnergyFullMessageKey = LocXKeys::NOTIFICATION_DESC_ENERGY_FULL;
constexpr int64_t MillisecondsPerMinute = 60000;

// Minutes per refill period and energy per period; a value of 0 or below is taken as unset.
struct RefillSettings {
    int32_t minutes = MagicNumbers::DEFAULT_ENERGY_REFILL_MINUTES;
    int32_t amount = MagicNumbers::DEFAULT_ENERGY_REFILL_AMOUNT;

    // Starts from the defaults and overrides each field on its own: data with 30 minutes and an
    // amount of 0 gives 30 minutes and the default amount. The refill loop divides by minutes and
    // the notification divides by amount, so a 0 from the data must not get through here.
    static RefillSettings From(const ExtraEnergyPopUpData& data) {
        RefillSettings settings;
        if (data.MinutesToRefillEnergy > 0) settings.minutes = data.MinutesToRefillEnergy;
        if (data.EnergyRefillAmount > 0) settings.amount = data.EnergyRefillAmount;
        return settings;
    }
};

// Builds the context shared by the level starts here: a run from the level list with no earlier
// state to resume and every special flow off. EnterTrial takes the same base and then turns on its
// own fields.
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

}  // namespace levelstart

using namespace levelstart;

HubLevelStart::HubLevelStart(Dependencies dependencies, IHubLevelStartHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

// Calls are built before they are awaited: g++ 12 mishandles temporaries that live across a co_await.
Task<> HubLevelStart::TryEnter(CancellationToken token) {
    // The local is never read; it only has to live in the coroutine frame, so that this object and
    // the host still exist when the coroutine resumes.
    auto hub = _host.HubLifetime();
    const int32_t cost = _deps.extraEnergyData->GetData(0).PlayGameEnergyCost;
    std::shared_ptr<IPlayerWallet> energy = _deps.playerInventory->GetWallet(ResourceType::Energy);
    // An exact match is enough: with 5 energy and a cost of 5 the level starts and the wallet goes
    // to 0.
    if (energy->GetTotalAmount() >= cost) {
        // Tested before the spend, because afterwards the total no longer tells whether the wallet
        // was full. Below the maximum the timer is left running, so time already waited toward the
        // next refill is kept.
        if (energy->GetTotalAmount() >= MagicNumbers::ENERGY_RESOURCE_MAX && _deps.energyResetTimer)
            _deps.energyResetTimer->Invoke(PlayerStateEnergyResetTimerRequest{});
        energy->BeginTransaction(TransactionDetailsHelper::Spend(cost, cost, AnalyticsSources::ENERGY_OUT_SOURCE))
            ->Complete();
        // Must follow the completed spend: the delay is worked out from the wallet's current
        // total.
        ScheduleEnergyFullNotification();
        const int32_t chapter = _deps.playerStateSystem->GetCurrentSelectedChapter();
        Task<> entry = Enter(chapter, LevelListContext(chapter), token);
        co_await entry;
        co_return;
    }

    // Not awaited, so the popup is pushed without waiting for the badges to finish hiding.
    TaskExtensions::ForgetQuietly(_host.HideBadges(token), ForgetContexts::GameStateMetagame7);
    HubReferences references = _host.CurrentHubReferences();
    // Only this local set of references loses the bottom bar, so the popup's context is built
    // without one.
    references.bottomHudScreen.reset();
    Task<> popup = _deps.gameManager->EnqueuePushStateByName(GameStateNames::EXTRA_ENERGY,
                                                             references.Into<GameStateExtraEnergyContext>(), token);
    co_await popup;
    TaskExtensions::ForgetQuietly(_host.ShowBadges(token), ForgetContexts::GameStateMetagame8);
}

Task<> HubLevelStart::Enter(int32_t chapterIndex, GameStateQuorvexContext context, CancellationToken token) {
    auto hub = _host.HubLifetime();
    // Loading runs alongside the transition instead of holding it up; the result is not awaited.
    if (_deps.gameBackground)
        TaskExtensions::ForgetQuietly(_deps.gameBackground->LoadAndInstantiateBackgroundIfNeeded(chapterIndex, token),
                                      ForgetContexts::GameStateMetagame17);
    // Read before the flags are changed further down, so the choice reflects the matches finished
    // before this start. With the first two done and the third open, the transition is still
    // FtueFade.
    const bool allMatchesDone = _deps.playerStateSystem->GetFirstMatchTutorialCompleted() &&
                                _deps.playerStateSystem->GetSecondMatchTutorialCompleted() &&
                                _deps.playerStateSystem->GetThirdMatchTutorialCompleted();
    const TransitionType transition = allMatchesDone ? TransitionType::BlackScreen : TransitionType::FtueFade;
    if (_deps.transitions) {
        Task<> shown =
            _deps.transitions->Invoke(TransitionScreenRequest{TransitionAction::Show, transition}).transitionTask;
        co_await shown;
    }
    _host.UnblockLiveOps();

    // Read again after the transition's wait rather than reusing the combined value, since the
    // branches need each flag by itself.
    const bool first = _deps.playerStateSystem->GetFirstMatchTutorialCompleted();
    const bool second = _deps.playerStateSystem->GetSecondMatchTutorialCompleted();
    const bool third = _deps.playerStateSystem->GetThirdMatchTutorialCompleted();
    // Stays 0 when this start marks no match. None done gives 1 and sets the first flag; only the
    // first done gives 2 and sets the second. With the first two done neither branch applies, so
    // the third flag is not set here and nothing is reported.
    int32_t matchNumber = 0;
    if (!first && !second && !third) {
        _deps.playerStateSystem->SetFirstMatchTutorialCompleted(true);
        matchNumber = 1;
    } else if (first && !second && !third) {
        _deps.playerStateSystem->SetSecondMatchTutorialCompleted(true);
        matchNumber = 2;
    }
    if (matchNumber != 0 && _deps.analyticsSystem) {
        AnyMap properties;
        properties["ftue_match_number"] = matchNumber;
        _deps.analyticsSystem->Report("ftue_match_completed", properties);
    }
    // Queued, not awaited, and the context is moved away, so it must not be read after this line.
    _deps.gameManager->EnqueueSwitchStateByName(GameStateNames::QUORVEX, std::move(context));
    if (_deps.gameScene) _deps.gameScene->EnableQuorvexCamera();
}

Task<> HubLevelStart::EnterTrial(TrialData trial, CancellationToken token) {
    auto hub = _host.HubLifetime();
    _host.DeactivateVisuals(MainScreenFrom::FromTrials);
    // The trial's index takes the place of the chapter, both in the context and in the call to
    // Enter, which uses it to choose the background.
    GameStateQuorvexContext level = LevelListContext(trial.trialIndex);
    level.isTrial = true;
    // Hard maps to 2 and Medium to 1; any other difficulty falls to 0.
    switch (trial.trialDifficulty) {
        case TrialDifficulty::Hard: level.currentTrialDifficulty = 2; break;
        case TrialDifficulty::Medium: level.currentTrialDifficulty = 1; break;
        default: level.currentTrialDifficulty = 0; break;
    }
    Task<> entry = Enter(trial.trialIndex, std::move(level), token);
    co_await entry;
}

Task<> HubLevelStart::EnterAutomatically(CancellationToken token) {
    auto hub = _host.HubLifetime();
    // Same chapter and context as the paid start, but the wallet is untouched, so there is no
    // notification to reschedule.
    const int32_t chapter = _deps.playerStateSystem->GetCurrentSelectedChapter();
    Task<> entry = Enter(chapter, LevelListContext(chapter), token);
    co_await entry;
}

void HubLevelStart::ScheduleEnergyFullNotification() {
    if (!_deps.notifications) return;
    // Cancelling comes first on every call, so a notification from an earlier energy level does
    // not stay beside the new one. With the energy already at the refill cap, the cancel is all
    // that happens.
    _deps.notifications->Invoke(
        LocalNotificationOSRequest{NotificationAction::Cancel, Texts::NOTIFICATION_ID_ENERGY_FULL, {}, {}, 0});
    const int64_t energy = _deps.playerInventory->GetWallet(ResourceType::Energy)->GetTotalAmount();
    if (energy >= MagicNumbers::ENERGY_RESOURCE_MAX_REFILL) return;

    const RefillSettings settings = RefillSettings::From(_deps.extraEnergyData->GetData(0));
    // Without a localization handler the key itself becomes the text.
    auto localized = [this](const char* key) {
        return _deps.localizedStrings ? _deps.localizedStrings->Invoke(LocalizedStringRequest(key)).localizedText
                                      : std::string(key);
    };
    const std::string title = localized(EnergyFullTitleKey);
    const std::string message = localized(EnergyFullMessageKey);
    const float missing = static_cast<float>(MagicNumbers::ENERGY_RESOURCE_MAX_REFILL - energy);
    // A started period counts as a whole one: 7 missing at 2 per period is 3.5, rounded up to 4
    // periods, and at 10 minutes each that is 2400 seconds.
    const double periods = std::ceil(static_cast<double>(missing / static_cast<float>(settings.amount)));
    // The notification request carries 32-bit seconds.
    const double delay = std::clamp(static_cast<double>(settings.minutes) * periods * 60.0, 0.0,
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
    // The cast to 32 bits is valid because the delay was clamped to that range first; converting a
    // larger double would be undefined.
    _deps.notifications->Invoke(LocalNotificationOSRequest{
        NotificationAction::Schedule, Texts::NOTIFICATION_ID_ENERGY_FULL, title, message, static_cast<int32_t>(delay)});
}

Task<> HubLevelStart::WaitForEnergyRefill(CancellationToken token) {
    auto hub = _host.HubLifetime();
    // Settled once before the loop: the defaults hold if the data is not available at this point,
    // and later data does not change a running loop.
    RefillSettings settings;
    if (_deps.extraEnergyData && _deps.extraEnergyData->IsAvailable())
        settings = RefillSettings::From(_deps.extraEnergyData->GetData(0));
    // The loop cannot measure time or credit energy without these three. The timer handler and the
    // resource screen are optional and are checked where they are used.
    if (!_deps.playerInventory || !_deps.lastEnergyRefill || !_deps.timeSystem) co_return;

    while (!token.IsCancellationRequested()) {
        const int64_t last =
            _deps.lastEnergyRefill->Invoke(PlayerStateGetLastEnergyRefillRequest{}).lastEnergyRefillTimeSpan;
        // Both times are handled as milliseconds, so their difference can be divided by
        // MillisecondsPerMinute below.
        const int64_t now = DateTimeExtension::AsMillisecondsFromEpoch(_deps.timeSystem->GetUtTimeNow());
        std::shared_ptr<IPlayerWallet> wallet = _deps.playerInventory->GetWallet(ResourceType::Energy);
        const int64_t energy = wallet->GetTotalAmount();
        const int64_t elapsed = now - last;
        // Asked for again in each pass and possibly null; energy is still credited while no screen
        // is there to show it.
        MetagameResourceHudScreen* resources = _host.resourceHudScreen();

        if (energy < MagicNumbers::ENERGY_RESOURCE_MAX_REFILL) {
            // Integer division counts only whole periods: 25 minutes elapsed at 10 minutes per
            // period gives 2. Several periods can therefore be credited in one pass, for instance
            // after a long absence.
            const int64_t periods = (elapsed / MillisecondsPerMinute) / settings.minutes;
            if (periods >= 1) {
                // Capped at what is missing: 2 periods of 5 would give 10, but with only 4 missing
                // the gain is 4. The branch is entered only below the cap, so the missing part is
                // at least 1.
                const int64_t gain =
                    std::min<int64_t>(settings.amount * periods, MagicNumbers::ENERGY_RESOURCE_MAX_REFILL - energy);
                std::shared_ptr<ICompleteHandle> handle =
                    wallet->BeginTransaction(TransactionDetailsHelper::Gain(gain, gain, EnergyRefillSource, {}));
                // Sent only in a pass that credits energy; passes within a period leave the timer
                // alone, so the elapsed time can grow to a full period.
                if (_deps.energyResetTimer) _deps.energyResetTimer->Invoke(PlayerStateEnergyResetTimerRequest{});
                // Completed on every pass, the one that reaches the cap included, so the shown
                // energy follows the stored one.
                handle->Complete();
                if (resources) resources->UpdateProgressBar(static_cast<float>(energy));
            }
        }

        // In seconds, widened to 64 bits before multiplying: 10 minutes per period with 130000 ms
        // elapsed leaves 600 - 130 = 470.
        const int64_t countdown = int64_t{settings.minutes} * 60 - elapsed / 1000;
        if (resources) {
            resources->UpdateLabel(energy, ResourceType::Energy);
            resources->UpdateEnergyRefillCounter(countdown);
            // Reads the wallet again instead of using the earlier amount, so a gain completed in
            // this pass counts toward hiding the counter.
            const bool shouldShow = wallet->GetTotalAmount() < MagicNumbers::ENERGY_RESOURCE_MAX_REFILL;
            if (co_await platform::SuppressCancellationThrow(resources->TryShowEnergyRefillCounter(shouldShow, token)))
                break;
            // The wait above may outlast the screen, so the earlier pointer is not reused; the
            // host is asked again.
            if (MetagameResourceHudScreen* still = _host.resourceHudScreen()) still->UpdateEnergyProgressBar();
        }
        // Yields until the next frame; cancellation comes back as true and ends the loop without
        // an exception.
        if (co_await platform::SuppressCancellationThrow(platform::NextFrame(platform::Phase::Update, token))) break;
    }
}

}  // namespace quorvex
