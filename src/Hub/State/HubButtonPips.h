#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "Data/TutorialType.h"
#include "DataSource/IDataSource.h"
#include "Messages/PlayerState/Patrol.h"

namespace quorvex {

class BottomHudScreen;
class ChapterConfiguration;
class IBadgeSystem;
class IEvolveSystem;
class IPlayerStateSystem;
class ITimeSystem;
class MetagameResourceHudScreen;

// What the hub's button marks ask of the hub state that holds them.
class IHubButtonPipsHost {
public:
    virtual ~IHubButtonPipsHost() = default;
    // The displays the marks are shown on; none before the entry makes them.
    virtual MetagameResourceHudScreen* resourceHudScreen() const = 0;
    virtual BottomHudScreen* bottomHudScreen() const = 0;
    virtual ActiveScreen activeScreen() const = 0;
    virtual bool IsTutorialStepCompleted(TutorialType tutorialType) const = 0;
};

// The hub's buttons and their marks: which of the leaderboard and patrol buttons show, the store's
// and evolve's exclaimers, the patrol's red pip, and the live-ops badges shown or hidden.
class HubButtonPips {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // A service left empty leaves its mark off (the store's keeps what it showed).
    struct Dependencies {
        std::shared_ptr<IDataSource<LeaderboardData>> leaderboardData;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<ITimeSystem> timeSystem;
        std::shared_ptr<IEvolveSystem> evolveSystem;
        platform::ObjectRef<ChapterConfiguration> chapterConfiguration;
        Handler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse> patrolTimes;
        std::shared_ptr<IBadgeSystem> badgeSystem;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubButtonPips(Dependencies dependencies, IHubButtonPipsHost& host);

    void UpdateLeaderboardButtonVisibility();
    void UpdatePatrolButtonVisibility();
    void UpdateStoreButtonExclaimerState();
    void UpdateEvolveButtonExclaimerState();
    void UpdatePatrolButtonRedPipState();
    bool IsPatrolRewardCollectable();

    platform::Task<> ShowBadges(platform::CancellationToken token);
    platform::Task<> HideBadges(platform::CancellationToken token);

private:
    Dependencies _deps;
    IHubButtonPipsHost& _host;
};

}  // namespace quorvex
