#include "Hub/State/GameStateMetagame.h"

#include <exception>

#include "Contracts/IRewardViewSystem.h"
#include "Game/Leaderboard/GameStateLeaderboard.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/compat/TimeSpan.h"

// The weekly leaderboard reward: once per leaderboard week, the better of the global and the
// country place's tier is paid. The profile keeps the last checked week and the last known place.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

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

}  // namespace

// Whole weeks between the first week start and the start of the week that holds the moment.
int32_t GameStateMetagame::GetLeaderboardWeekNumber(platform::DateTime date) {
    const int64_t sinceFirstStart = date.ToUnixMilliseconds() - kFirstWeekStartMs;
    int64_t weeks = sinceFirstStart / kMillisecondsPerWeek;
    if (sinceFirstStart % kMillisecondsPerWeek < 0) --weeks;
    return static_cast<int32_t>(weeks);
}

// The tiers as the leaderboard popup shows them; an unranked player has none.
std::string GameStateMetagame::GetRewardForRank(int32_t rank, const LeaderboardData& leaderboardData) {
    if (rank < 1) return "";
    return GameStateLeaderboard::GetRewardStringForRank(rank, leaderboardData);
}

// Compared as texts against the tier rewards, so a tie goes to the global reward.
std::string GameStateMetagame::GetBetterReward(const std::string& globalReward, const std::string& localReward,
                                               const LeaderboardData& leaderboardData) {
    if (globalReward.empty()) return localReward;
    if (localReward.empty()) return globalReward;
    for (const std::string* tier : {&leaderboardData.weeklyRewardTier1, &leaderboardData.weeklyRewardTier2}) {
        if (globalReward == *tier) return globalReward;
        if (localReward == *tier) return localReward;
    }
    return globalReward;
}

std::string GameStateMetagame::GetRewardSourceForReward(const std::string& rewardString, int32_t, int32_t, const LeaderboardData& leaderboardData) {
    if (rewardString == leaderboardData.weeklyRewardTier1) return "leaderboard tier 1 reward";
    if (rewardString == leaderboardData.weeklyRewardTier2) return "leaderboard tier 2 reward";
    if (rewardString == leaderboardData.weeklyRewardTier3) return "leaderboard tier 3 reward";
    return "leaderboard weekly reward automatic";
}

std::string GameStateMetagame::GetRewardTier(const std::string& rewardString, const LeaderboardData& leaderboardData) {
    if (rewardString == leaderboardData.weeklyRewardTier1) return "tier_1";
    if (rewardString == leaderboardData.weeklyRewardTier2) return "tier_2";
    if (rewardString == leaderboardData.weeklyRewardTier3) return "tier_3";
    return "unknown";
}

// An entry's check and a resume's delayed check can overlap: the later one leaves the week to the
// one in flight.
Task<> GameStateMetagame::CheckAndDistributeLeaderboardRewards(CancellationToken token) {
    if (_isLeaderboardRewardCheckInFlight) co_return;
    auto self = shared_from_this();
    InFlightMark mark(_isLeaderboardRewardCheckInFlight);
    std::exception_ptr failure;
    try {
        co_await RunLeaderboardRewardCheck(token);
    } catch (const platform::OperationCanceledException&) {
        // The hub ended, or its token was cancelled: nothing is stored, so a later entry checks again.
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) GameLogger::LogWarning("[GameStateMetagame] Failed to check leaderboard rewards: " + MessageOf(failure));
}

Task<> GameStateMetagame::RunLeaderboardRewardCheck(CancellationToken token) {
    if (!_leaderboardDataSource || _leaderboardDataSource->GetDataCollectionLength() < 1) co_return;
    const LeaderboardData leaderboardData = _leaderboardDataSource->GetData(0);
    if (!leaderboardData.isLeaderboardEnabled || !leaderboardData.isWeeklyRewardsEnabled) co_return;
    if (!_timeSystem) throw platform::InvalidOperationException("No time system");
    auto self = shared_from_this();
    // A check that outlives its hub (a resume's delayed check, or one handed a token of its own)
    // stops waiting with it, and stores and presents nothing into the hub that is gone.
    platform::CancellationTokenSource whileHubLives = platform::CancellationTokenSource::CreateLinkedTokenSource({token, lifetimeToken()});
    const CancellationToken hubToken = whileHubLives.Token();
    const UnlinkOnExit unlink(whileHubLives);

    const platform::DateTime onlineNow = co_await _timeSystem->GetOnlineUtcTime(hubToken);
    if (isCleanedUp()) co_return;
    const int32_t currentLeaderboardWeek = GetLeaderboardWeekNumber(onlineNow);
    if (_playerStateSystem->GetLastWeekRewardChecked() >= currentLeaderboardWeek) co_return;
    if (!_playerStateRequest) throw platform::InvalidOperationException("No player state answers PlayerStateGetStateRequest");
    const int64_t creationTime = _playerStateRequest->Invoke(PlayerStateGetStateRequest{}).playerState.creationTime;
    // A profile made this week is not paid; nothing is stored, so a later entry checks again.
    if (GetLeaderboardWeekNumber(platform::DateTime::FromUnixMilliseconds(creationTime)) >= currentLeaderboardWeek) co_return;

    const std::string userId = _playerStateSystem->GetUserId();
    if (_analyticsHandler) _analyticsHandler->Invoke(GameAnalyticsRequest{"leaderboard reward distribution check", {}, false});

    int32_t globalRank = 0;
    int32_t localRank = 0;
    bool ranksKnown = false;
    {
        platform::CancellationTokenSource timeout = platform::CancellationTokenSource::CreateLinkedTokenSource({hubToken});
        timeout.CancelAfter(kRanksTimeoutSeconds);
        try {
            if (!_leaderboardService) throw platform::InvalidOperationException("No leaderboard service");
            const LeaderboardRanks ranks = co_await _leaderboardService->GetPlayerRanks(userId, timeout.Token());
            globalRank = ranks.first;
            localRank = ranks.second;
            ranksKnown = true;
        } catch (...) {
            ranksKnown = false;
        }
        timeout.Dispose();
    }
    if (isCleanedUp()) co_return;
    if (ranksKnown) {
        if (globalRank >= 1) _playerStateSystem->SetLastPlaceKnownLeaderboard(globalRank);
    } else {
        globalRank = _playerStateSystem->GetLastPlaceKnownLeaderboard();
        localRank = 0;
    }

    // Read again with no wait before the store: a check that overlapped this one may have paid the week.
    if (_playerStateSystem->GetLastWeekRewardChecked() >= currentLeaderboardWeek) co_return;
    _playerStateSystem->SetLastWeekRewardChecked(currentLeaderboardWeek);

    const std::string reward = GetBetterReward(GetRewardForRank(globalRank, leaderboardData), GetRewardForRank(localRank, leaderboardData),
                                               leaderboardData);
    if (reward.empty()) co_return;
    co_await PresentLeaderboardReward(reward, globalRank, localRank, leaderboardData, hubToken);
}

Task<> GameStateMetagame::PresentLeaderboardReward(std::string rewardString, int32_t globalRank, int32_t localRank,
                                                   LeaderboardData leaderboardData, CancellationToken token) {
    if (!_resourceParserSystem || !_converterSystem || !_resourceDispenser || !_rewardViewSystem)
        throw platform::InvalidOperationException("The reward services are missing");
    auto self = shared_from_this();
    std::shared_ptr<IResourceGroup> group = _converterSystem->ConvertAndSquash(_resourceParserSystem->Parse(rewardString));
    const std::string source = GetRewardSourceForReward(rewardString, globalRank, localRank, leaderboardData);
    ResourceDispenseResponse dispensed = _resourceDispenser->Invoke(ResourceDispenseRequest{group, true, source});
    const std::string title =
        _localizedStringHandler ? _localizedStringHandler->Invoke(LocalizedStringRequest("LEADERBOARD_WEEKLY_REWARD")).localizedText : "";

    auto presentation = std::make_shared<RewardPresentationDataBase>();
    presentation->resourceGroup = group;
    presentation->completeHandles = std::move(dispensed.completeHandles);
    presentation->resourcePresentationType = ResourcePresentationType::TwoD;
    presentation->titleText = title;
    presentation->resourceStyle = ResourceStyle::GenericScreen;
    presentation->isHudVisible = false;
    presentation->shouldHideResourceHud = false;
    const HubReferences references = CurrentHubReferences();
    Task<> presented = _rewardViewSystem->Present(presentation, references.resourceLocatorsController, references.resourceHudScreen,
                                                  references.hudScreen, references.bottomHudScreen, nullptr, nullptr, nullptr, false, token);
    co_await presented;

    AnyMap properties;
    properties["global_rank"] = globalRank;
    properties["local_rank"] = localRank;
    properties["reward_tier"] = GetRewardTier(rewardString, leaderboardData);
    properties["reward_type"] = rewardString;
    properties["week_number"] = GetLeaderboardWeekNumber(_timeSystem->GetUtTimeNow());
    properties["last_reward_week"] = _playerStateSystem->GetLastWeekRewardChecked();
    properties["source"] = source;
    if (_analyticsHandler) _analyticsHandler->Invoke(GameAnalyticsRequest{"leaderboard weekly reward received", properties, false});
}

}  // namespace quorvex
