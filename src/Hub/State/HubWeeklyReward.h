#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/compat/DateTime.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "DataSource/IDataSource.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/State.h"
#include "Messages/Resource/Dispensing.h"

namespace quorvex {

class ILeaderboardService;
class IPlayerStateSystem;
class IResourceConverterSystem;
class IResourceParserSystem;
class IRewardViewSystem;
class ITimeSystem;

// What the weekly reward asks of the hub state that holds it.
class IHubWeeklyRewardHost {
public:
    virtual ~IHubWeeklyRewardHost() = default;
    // Held across the check's waits, so that the hub and its chores outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    // Cancelled once the hub is cleaned up: a check that outlives it stores and presents nothing.
    virtual platform::CancellationToken lifetimeToken() const = 0;
    virtual HubReferences CurrentHubReferences() const = 0;
};

// The weekly leaderboard reward: once per leaderboard week, the better of the global and the
// country place's tier is paid. The profile keeps the last checked week and the last known place.
class HubWeeklyReward {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // A service left empty skips the check, or fails it once the week is stored.
    struct Dependencies {
        std::shared_ptr<IDataSource<LeaderboardData>> leaderboardData;
        std::shared_ptr<ITimeSystem> timeSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        Handler<PlayerStateGetStateRequest, PlayerStateGetStateResponse> playerStateRequest;
        std::shared_ptr<ILeaderboardService> leaderboardService;
        Handler<GameAnalyticsRequest, GameAnalyticsResponse> analytics;
        std::shared_ptr<IResourceParserSystem> resourceParser;
        std::shared_ptr<IResourceConverterSystem> converter;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> resourceDispenser;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localizedStrings;
        std::shared_ptr<IRewardViewSystem> rewardView;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubWeeklyReward(Dependencies dependencies, IHubWeeklyRewardHost& host);

    // Pays the week once; an overlapping check leaves the week to the one in flight. A failure is
    // logged, a cancellation stores nothing.
    platform::Task<> CheckAndDistribute(platform::CancellationToken token);

    // The rules; a reward is a resource string, "" for none.
    static int32_t GetLeaderboardWeekNumber(platform::DateTime date);
    static std::string GetRewardForRank(int32_t rank, const LeaderboardData& leaderboardData);
    static std::string GetBetterReward(const std::string& globalReward, const std::string& localReward,
                                       const LeaderboardData& leaderboardData);
    static std::string GetRewardSourceForReward(const std::string& rewardString, int32_t globalRank, int32_t localRank,
                                                const LeaderboardData& leaderboardData);
    static std::string GetRewardTier(const std::string& rewardString, const LeaderboardData& leaderboardData);

private:
    platform::Task<> RunCheck(platform::CancellationToken token);
    platform::Task<> Present(std::string rewardString, int32_t globalRank, int32_t localRank,
                             LeaderboardData leaderboardData, platform::CancellationToken token);
    bool IsHubGone() const { return _host.lifetimeToken().IsCancellationRequested(); }

    Dependencies _deps;
    IHubWeeklyRewardHost& _host;
    bool _isCheckInFlight = false;
};

}  // namespace quorvex
