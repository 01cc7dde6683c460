/*
 * Works out which hub buttons show and which carry a mark, using player state, timers and tutorial
 * progress. Each update reads these afresh and pushes the answer to the resource bar or the bottom
 * bar; if that bar is absent, it does nothing. Time alone changes no mark, so an update has to be
 * called again after a wait has run out. The store's wait is counted in ticks and the patrol's in
 * seconds.
 */
#include "Hub/State/GameStateMetagame.h"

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

namespace {

// How long the special slot waits after its second charge, and a patrol without its own setting.
constexpr int64_t SpecialSlotCooldownSeconds = 300;
// Used when a patrol's configured minimum is zero or negative.
constexpr int32_t DefaultPatrolCollectSeconds = 300;

}  // namespace

void GameStateMetagame::UpdateLeaderboardButtonVisibility() {
    MetagameResourceHudScreen* resources = _resourceHudScreen.Get();
    if (!resources) return;
    const bool enabled = _leaderboardDataSource && _leaderboardDataSource->GetData(0).isLeaderboardEnabled;
    // All three conditions must hold: live chapter 3 or later, the Meta page active, and the
    // leaderboard switched on in the first data entry. The page is read from navigation, so this
    // must run after navigation has changed it.
    resources->SetLeaderboardButtonVisibility(_playerStateSystem->GetCurrentLiveChapter() >= 3 && _navigation->activeScreen() == ActiveScreen::Meta && enabled);
}

void GameStateMetagame::UpdatePatrolButtonVisibility() {
    if (MetagameResourceHudScreen* resources = _resourceHudScreen.Get()) resources->SetPatrolButtonVisibility(_navigation->activeScreen() == ActiveScreen::Meta);
}

// Before WelcomeToMeta the mark keeps whatever it showed.
void GameStateMetagame::UpdateStoreButtonExclaimerState() {
    BottomHudScreen* bar = _bottomHudScreen.Get();
    if (!bar || !IsTutorialStepCompleted(TutorialType::WelcomeToMeta)) return;
    bool mark = false;
    // No charge used means one is ready, so the mark shows at once. After one charge the default
    // case leaves it off, and after two it depends on the timer.
    switch (_playerStateSystem->GetDailyCaseSpecialSlotChargesUsed()) {
        case 0: mark = true; break;
        case 2: {
            const int64_t timerStart = _playerStateSystem->GetDailyCaseSpecialSlotTimerStart();
            // With no time system the time is 0, which makes the difference negative and keeps the
            // mark off.
            const int64_t now = _timeSystem ? _timeSystem->GetUtTimeNow().Ticks() : 0;
            // A start below 1 counts as no timer. The wait is 300 * 10,000,000 = 3,000,000,000
            // ticks, more than a signed 32-bit integer holds, so the sum must stay in 64 bits.
            mark = timerStart >= 1 && now - timerStart >= SpecialSlotCooldownSeconds * platform::TimeSpan::TicksPerSecond;
            break;
        }
        default: break;
    }
    bar->SetStoreButtonExclaimerActive(mark);
}

void GameStateMetagame::UpdateEvolveButtonExclaimerState() {
    BottomHudScreen* bar = _bottomHudScreen.Get();
    if (!bar) return;
    bool mark = false;
    if (IsTutorialStepCompleted(TutorialType::WelcomeToMeta) && _evolveSystem) {
        auto ready = [this](bool isSmallSkill) {
            const int32_t index = isSmallSkill ? _evolveSystem->GetCurrentSmallSkillIndex() : _evolveSystem->GetCurrentBigSkillIndex();
            // The count test comes first so that an index past the end is not looked up: with 10
            // entries, index 10 stops here. Level and cost must then both be met.
            return index < _evolveSystem->GetEvolveConfigCount(isSmallSkill) && _evolveSystem->HasRequiredLevel(index, isSmallSkill) &&
                   _evolveSystem->CanAffordSkill(index, isSmallSkill);
        };
        // One skill of either size that can be bought is enough; the big one is not checked when
        // the small one is ready.
        mark = ready(true) || ready(false);
    }
    bar->SetEvolveButtonExclaimerActive(mark);
}

void GameStateMetagame::UpdatePatrolButtonRedPipState() {
    MetagameResourceHudScreen* resources = _resourceHudScreen.Get();
    if (!resources) return;
    resources->SetPatrolRedPipActive(IsPatrolRewardCollectable());
}

bool GameStateMetagame::IsPatrolRewardCollectable() {
    if (!IsTutorialStepCompleted(TutorialType::WelcomeToMeta)) return false;
    const ChapterConfiguration* chapters = _chapterConfiguration.Get();
    level::ChapterData chapter;
    if (!chapters || !chapters->TryGetChapterByZeroBasedIndex(_playerStateSystem->GetCurrentSelectedChapter(), chapter)) return false;
    const PatrolConfiguration* patrol = chapter.patrolConfiguration.Get();
    if (!patrol || !_patrolTimesHandler || !_timeSystem) return false;
    const PlayerStateGetPatrolTimesResponse times = _patrolTimesHandler->Invoke(PlayerStateGetPatrolTimesRequest{});
    // Despite their names, both values are used as points in time in epoch seconds. The last claim
    // wins, and a patrol never claimed, with 0 there, counts from its activation.
    const int64_t reference = times.timeSincePatrolRewardsClaimed != 0 ? times.timeSincePatrolRewardsClaimed : times.timeSincePatrolWasActivated;
    if (reference < 1) return false;
    const int64_t now = DateTimeExtension::AsMillisecondsFromEpoch(_timeSystem->GetUtTimeNow()) / 1000;
    const int32_t minimum = patrol->minimumTimeToCollectInSeconds < 1 ? DefaultPatrolCollectSeconds : patrol->minimumTimeToCollectInSeconds;
    // The bound is inclusive. With a reference of 1000 and no configured minimum, 300 applies: at
    // 1299 the reward is not ready, at 1300 it is.
    return now - reference >= minimum;
}

platform::Task<> GameStateMetagame::ShowBadges(platform::CancellationToken token) {
    return _badgeSystem ? _badgeSystem->ShowAllAnimated(token) : platform::Task<>::Completed();
}

platform::Task<> GameStateMetagame::HideBadges(platform::CancellationToken token) {
    return _badgeSystem ? _badgeSystem->HideAllAnimated(token) : platform::Task<>::Completed();
}

}  // namespace quorvex
