#include "Hub/State/HubWeeklyReward.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/compat/TimeSpan.h"

#include "Contracts/IRewardViewSystem.h"
#include "Game/Leaderboard/GameStateLeaderboard.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace weeklyreward {

constexpr double kRanksTimeoutSeconds = 10.0;
constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr int64_t kMillisecondsPerWeek = 7 * kMillisecondsPerDay;
// Weeks begin on Sunday at 20:00 UTC; the first such start after the Unix epoch is 1970-01-04.
constexpr int64_t kFirstWeekStartMs = 3 * kMillisecondsPerDay + 20 * 3'600'000;

std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Clears the in-flight mark on every way out of the check.
struct InFlightMark {
    explicit InFlightMark(bool& flag) : _flag(flag) { _flag = true; }
    ~InFlightMark() { _flag = false; }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

private:
    bool& _flag;
};

// Unlinks a linked token source from its parents on every way out of the check.
struct UnlinkOnExit {
    explicit UnlinkOnExit(platform::CancellationTokenSource source) : _source(std::move(source)) {}
    ~UnlinkOnExit() { _source.Dispose(); }
    UnlinkOnExit(const UnlinkOnExit&) = delete;
    UnlinkOnExit& operator=(const UnlinkOnExit&) = delete;

private:
    platform::CancellationTokenSource _source;
};

}  // namespace weeklyreward

using namespace weeklyreward;

HubWeeklyReward::HubWeeklyReward(Dependencies dependencies, IHubWeeklyRewardHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

// Whole weeks between the first week start and the start of the week that holds the moment.
int32_t HubWeeklyReward::GetLeaderboardWeekNumber(platform::DateTime date) {
    const int64_t sinceFirstStart = date.ToUnixMilliseconds() - kFirstWeekStartMs;
    int64_t weeks = sinceFirstStart / kMillisecondsPerWeek;
    if (sinceFirstStart % kMillisecondsPerWeek < 0) --weeks;
    return static_cast<int32_t>(weeks);
}

// The tiers as the leaderboard popup shows them; an unranked player has none.
std::string HubWeeklyReward::GetRewardForRank(int32_t rank, const LeaderboardData& leaderboardData) {
    if (rank < 1) return "";
    return GameStateLeaderboard::GetRewardStringForRank(rank, leaderboardData);
}

// Compared as texts against the tier rewards, so a tie goes to the global reward.
std::string HubWeeklyReward::GetBetterReward(const std::string& globalReward, const std::string& localReward,
                                             const LeaderboardData& leaderboardData) {
    if (globalReward.empty()) return localReward;
    if (localReward.empty()) return globalReward;
    for (const std::string* tier : {&leaderboardData.weeklyRewardTier1, &leaderboardData.weeklyRewardTier2}) {
        if (globalReward == *tier) return globalReward;
        if (localReward == *tier) return localReward;
    }
    return globalReward;
}

std::string HubWeeklyReward::GetRewardSourceForReward(const std::string& rewardString, int32_t, int32_t,
                                                      const LeaderboardData& leaderboardData) {
    if (rewardString == leaderboardData.weeklyRewardTier1) return "leaderboard tier 1 reward";
    if (rewardString == leaderboardData.weeklyRewardTier2) return "leaderboard tier 2 reward";
    if (rewardString == leaderboardData.weeklyRewardTier3) return "leaderboard tier 3 reward";
    return "leaderboard weekly reward automatic";
}

std::string HubWeeklyReward::GetRewardTier(const std::string& rewardString, const LeaderboardData& leaderboardData) {
    if (rewardString == leaderboardData.weeklyRewardTier1) return "tier_1";
    if (rewardString == leaderboardData.weeklyRewardTier2) return "tier_2";
    if (rewardString == leaderboardData.weeklyRewardTier3) return "tier_3";
    return "unknown";
}

// An entry's check and a resume's delayed check can overlap: the later one leaves the week to the
// one in flight.
Task<> HubWeeklyReward::CheckAndDistribute(CancellationToken token) {
    if (_isCheckInFlight) co_return;
    auto hub = _host.HubLifetime();
    InFlightMark mark(_isCheckInFlight);
    std::exception_ptr failure;
    try {
        co_await RunCheck(token);
    } catch (const platform::OperationCanceledException&) {
        // The hub ended, or its token was cancelled: nothing is stored, so a later entry checks again.
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        GameLogger::LogWarning("[GameStateMetagame] Failed to check leaderboard rewards: " + MessageOf(failure));
}

Task<> HubWeeklyReward::RunCheck(CancellationToken token) {
    if (!_deps.leaderboardData || _deps.leaderboardData->GetDataCollectionLength() < 1) co_return;
    const LeaderboardData leaderboardData = _deps.leaderboardData->GetData(0);
    if (!leaderboardData.isLeaderboardEnabled || !leaderboardData.isWeeklyRewardsEnabled) co_return;
    if (!_deps.timeSystem) throw platform::InvalidOperationException("No time system");
    auto hub = _host.HubLifetime();
    // A check that outlives its hub (a resume's delayed check, or one handed a token of its own)
    // stops waiting with it, and stores and presents nothing into the hub that is gone.
    platform::CancellationTokenSource whileHubLives =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _host.lifetimeToken()});
    const CancellationToken hubToken = whileHubLives.Token();
    const UnlinkOnExit unlink(whileHubLives);

    const platform::DateTime onlineNow = co_await _deps.timeSystem->GetOnlineUtcTime(hubToken);
    if (IsHubGone()) co_return;
    const int32_t currentLeaderboardWeek = GetLeaderboardWeekNumber(onlineNow);
    if (_deps.playerStateSystem->GetLastWeekRewardChecked() >= currentLeaderboardWeek) co_return;
    if (!_deps.playerStateRequest)
        throw platform::InvalidOperationException("No player state answers PlayerStateGetStateRequest");
    const int64_t creationTime =
        _deps.playerStateRequest->Invoke(PlayerStateGetStateRequest{}).playerState.creationTime;
    // A profile made this week is not paid; nothing is stored, so a later entry checks again.
    if (GetLeaderboardWeekNumber(platform::DateTime::FromUnixMilliseconds(creationTime)) >= currentLeaderboardWeek)
        co_return;

    const std::string userId = _deps.playerStateSystem->GetUserId();
    if (_deps.analytics)
        _deps.analytics->Invoke(GameAnalyticsRequest{"leaderboard reward distribution check", {}, false});

    int32_t globalRank = 0;
    int32_t localRank = 0;
    bool ranksKnown = false;
    {
        platform::CancellationTokenSource timeout =
            platform::CancellationTokenSource::CreateLinkedTokenSource({hubToken});
        timeout.CancelAfter(kRanksTimeoutSeconds);
        try {
            if (!_deps.leaderboardService) throw platform::InvalidOperationException("No leaderboard service");
            const LeaderboardRanks ranks = co_await _deps.leaderboardService->GetPlayerRanks(userId, timeout.Token());
            globalRank = ranks.first;
            localRank = ranks.second;
            ranksKnown = true;
        } catch (...) {
            ranksKnown = false;
        }
        timeout.Dispose();
    }
    if (IsHubGone()) co_return;
    if (ranksKnown) {
        if (globalRank >= 1) _deps.playerStateSystem->SetLastPlaceKnownLeaderboard(globalRank);
    } else {
        globalRank = _deps.playerStateSystem->GetLastPlaceKnownLeaderboard();
        localRank = 0;
    }

    // Read again with no wait before the store: a check that overlapped this one may have paid the week.
    if (_deps.playerStateSystem->GetLastWeekRewardChecked() >= currentLeaderboardWeek) co_return;
    _deps.playerStateSystem->SetLastWeekRewardChecked(currentLeaderboardWeek);

    const std::string reward = GetBetterReward(GetRewardForRank(globalRank, leaderboardData),
                                               GetRewardForRank(localRank, leaderboardData), leaderboardData);
    if (reward.empty()) co_return;
    co_await Present(reward, globalRank, localRank, leaderboardData, hubToken);
}

Task<> HubWeeklyReward::Present(std::string rewardString, int32_t globalRank, int32_t localRank,
                                LeaderboardData leaderboardData, CancellationToken token) {
    if (!_deps.resourceParser || !_deps.converter || !_deps.resourceDispenser || !_deps.rewardView)
        throw platform::InvalidOperationException("The reward services are missing");
    auto hub = _host.HubLifetime();
    std::shared_ptr<IResourceGroup> group =
        _deps.converter->ConvertAndSquash(_deps.resourceParser->Parse(rewardString));
    const std::string source = GetRewardSourceForReward(rewardString, globalRank, localRank, leaderboardData);
    ResourceDispenseResponse dispensed = _deps.resourceDispenser->Invoke(ResourceDispenseRequest{group, true, source});
    const std::string title =
        _deps.localizedStrings
            ? _deps.localizedStrings->Invoke(LocalizedStringRequest("LEADERBOARD_WEEKLY_REWARD")).localizedText
            : "";

    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->resourceGroup = group;
    presentation->completeHandles = std::move(dispensed.completeHandles);
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->titleText = title;
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    const HubReferences references = _host.CurrentHubReferences();
    Task<> presented = _deps.rewardView->Present(presentation, references.resourceLocatorsController,
                                                 references.resourceHudScreen, references.hudScreen,
                                                 references.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
    co_await presented;

    AnyMap properties;
    properties["global_rank"] = globalRank;
    properties["local_rank"] = localRank;
    properties["reward_tier"] = GetRewardTier(rewardString, leaderboardData);
    properties["reward_type"] = rewardString;
    properties["week_number"] = GetLeaderboardWeekNumber(_deps.timeSystem->GetUtTimeNow());
    properties["last_reward_week"] = _deps.playerStateSystem->GetLastWeekRewardChecked();
    properties["source"] = source;
    if (_deps.analytics)
        _deps.analytics->Invoke(GameAnalyticsRequest{"leaderboard weekly reward received", properties, false});
}

}  // namespace quorvex
