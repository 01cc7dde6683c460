/*
 * Decides which hub buttons and marks are shown, from the player's progress, the clock and the
 * configuration. Each Update method works out its answer afresh and pushes it to a HUD screen that
 * it asks the host for at that moment; no answer is kept, so a caller has to call again after a
 * change. Without that screen the Update methods do nothing. The store, evolve and patrol marks
 * also depend on the WelcomeToMeta tutorial step, while the badge methods pass straight on to the
 * badge system.
 */
#include "Hub/State/HubButtonPips.h"

#include "platform/compat/TimeSpan.h"

#include "Data/Chapter/ChapterConfiguration.h"
#include "Game/Evolve/IEvolveSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

namespace buttonpips {

// How long the special slot waits after its second charge, and a patrol without its own setting.
constexpr int64_t SpecialSlotCooldownSeconds = 300;
constexpr int32_t DefaultPatrolCollectSeconds = 300;

}  // namespace buttonpips

using namespace buttonpips;

HubButtonPips::HubButtonPips(Dependencies dependencies, IHubButtonPipsHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

void HubButtonPips::UpdateLeaderboardButtonVisibility() {
    MetagameResourceHudScreen* resources = _host.resourceHudScreen();
    if (!resources) return;
    const bool enabled = _deps.leaderboardData && _deps.leaderboardData->GetData(0).isLeaderboardEnabled;
    // All three conditions must hold: live chapter 3 or later, the Meta screen active and the
    // remote flag on. Missing leaderboard data counts as a flag that is off.
    resources->SetLeaderboardButtonVisibility(_deps.playerStateSystem->GetCurrentLiveChapter() >= 3 &&
                                              _host.activeScreen() == ActiveScreen::Meta && enabled);
}

void HubButtonPips::UpdatePatrolButtonVisibility() {
    if (MetagameResourceHudScreen* resources = _host.resourceHudScreen())
        resources->SetPatrolButtonVisibility(_host.activeScreen() == ActiveScreen::Meta);
}

// Before WelcomeToMeta the mark keeps whatever it showed.
void HubButtonPips::UpdateStoreButtonExclaimerState() {
    BottomHudScreen* bar = _host.bottomHudScreen();
    if (!bar || !_host.IsTutorialStepCompleted(TutorialType::WelcomeToMeta)) return;
    bool mark = false;
    // With no charge used the mark shows at once, after two it waits for the cooldown, and with
    // any other count it is off.
    switch (_deps.playerStateSystem->GetDailyCaseSpecialSlotChargesUsed()) {
        case 0: mark = true; break;
        case 2: {
            const int64_t timerStart = _deps.playerStateSystem->GetDailyCaseSpecialSlotTimerStart();
            // Without a clock the time is 0, so any valid start gives a negative wait and the mark
            // stays off.
            const int64_t now = _deps.timeSystem ? _deps.timeSystem->GetUtTimeNow().Ticks() : 0;
            mark =
                timerStart >= 1 && now - timerStart >= SpecialSlotCooldownSeconds * platform::TimeSpan::TicksPerSecond;
            break;
        }
        default: break;
    }
    bar->SetStoreButtonExclaimerActive(mark);
}

void HubButtonPips::UpdateEvolveButtonExclaimerState() {
    BottomHudScreen* bar = _host.bottomHudScreen();
    if (!bar) return;
    bool mark = false;
    if (_host.IsTutorialStepCompleted(TutorialType::WelcomeToMeta) && _deps.evolveSystem) {
        IEvolveSystem& evolve = *_deps.evolveSystem;
        // The index is compared with the config count first, so the level and cost checks are
        // never asked about a skill past the last one.
        auto ready = [&evolve](bool isSmallSkill) {
            const int32_t index = isSmallSkill ? evolve.GetCurrentSmallSkillIndex() : evolve.GetCurrentBigSkillIndex();
            return index < evolve.GetEvolveConfigCount(isSmallSkill) && evolve.HasRequiredLevel(index, isSmallSkill) &&
                   evolve.CanAffordSkill(index, isSmallSkill);
        };
        mark = ready(true) || ready(false);
    }
    bar->SetEvolveButtonExclaimerActive(mark);
}

void HubButtonPips::UpdatePatrolButtonRedPipState() {
    MetagameResourceHudScreen* resources = _host.resourceHudScreen();
    if (!resources) return;
    resources->SetPatrolRedPipActive(IsPatrolRewardCollectable());
}

bool HubButtonPips::IsPatrolRewardCollectable() {
    if (!_host.IsTutorialStepCompleted(TutorialType::WelcomeToMeta)) return false;
    const ChapterConfiguration* chapters = _deps.chapterConfiguration.Get();
    level::ChapterData chapter;
    if (!chapters ||
        !chapters->TryGetChapterByZeroBasedIndex(_deps.playerStateSystem->GetCurrentSelectedChapter(), chapter))
        return false;
    const PatrolConfiguration* patrol = chapter.patrolConfiguration.Get();
    if (!patrol || !_deps.patrolTimes || !_deps.timeSystem) return false;
    const PlayerStateGetPatrolTimesResponse times = _deps.patrolTimes->Invoke(PlayerStateGetPatrolTimesRequest{});
    // A claim time of 0 falls back to the activation time; if that is 0 too, there is nothing to
    // measure from.
    const int64_t reference = times.timeSincePatrolRewardsClaimed != 0 ? times.timeSincePatrolRewardsClaimed
                                                                       : times.timeSincePatrolWasActivated;
    if (reference < 1) return false;
    const int64_t now = DateTimeExtension::AsMillisecondsFromEpoch(_deps.timeSystem->GetUtTimeNow()) / 1000;
    // A setting below 1 becomes 300 seconds: with a reference of 1000, the reward is collectable
    // from 1300 on.
    const int32_t minimum =
        patrol->minimumTimeToCollectInSeconds < 1 ? DefaultPatrolCollectSeconds : patrol->minimumTimeToCollectInSeconds;
    return now - reference >= minimum;
}

// Without a badge system the caller gets a finished task, so it can await the result either way.
platform::Task<> HubButtonPips::ShowBadges(platform::CancellationToken token) {
    return _deps.badgeSystem ? _deps.badgeSystem->ShowAllAnimated(token) : platform::Task<>::Completed();
}

platform::Task<> HubButtonPips::HideBadges(platform::CancellationToken token) {
    return _deps.badgeSystem ? _deps.badgeSystem->HideAllAnimated(token) : platform::Task<>::Completed();
}

}  // namespace quorvex
