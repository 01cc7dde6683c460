#pragma once

#include <cstdint>
#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/HubReferences.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Data/Level/TrialData.h"
#include "Data/MainScreenFrom.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "DataSource/IDataSource.h"
#include "Messages/App/Localization.h"
#include "Messages/App/Notifications.h"
#include "Messages/PlayerState/Energy.h"
#include "Messages/UI/Transition.h"

namespace quorvex {

class IGameAnalyticsSystem;
class IGameBackgroundSystem;
class IGameManager;
class IGameSceneSystem;
class IPlayerInventorySystem;
class IPlayerStateSystem;
class ITimeSystem;
class MetagameResourceHudScreen;

// What the level start asks of the hub state that holds it: the badges and displays around the
// extra-energy popup, the visuals a trial leaves, and the live ops it frees for the next visit.
class IHubLevelStartHost {
public:
    virtual ~IHubLevelStartHost() = default;
    // Held across the chore's waits, so that the hub and its chores outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    virtual platform::Task<> ShowBadges(platform::CancellationToken token) = 0;
    virtual platform::Task<> HideBadges(platform::CancellationToken token) = 0;
    virtual HubReferences CurrentHubReferences() const = 0;
    virtual MetagameResourceHudScreen* resourceHudScreen() const = 0;
    virtual void DeactivateVisuals(MainScreenFrom mainScreenFrom) = 0;
    // The level's transition has covered the hub: its live-ops transitions may run again.
    virtual void UnblockLiveOps() = 0;
};

// The hub's level starts and energy: the play button's spend or the extra-energy popup, the
// trials' and the first-time flows' starts, the energy-full notification and the refill.
class HubLevelStart {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    struct Dependencies {
        std::shared_ptr<IDataSource<ExtraEnergyPopUpData>> extraEnergyData;
        std::shared_ptr<IPlayerInventorySystem> playerInventory;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IGameBackgroundSystem> gameBackground;
        std::shared_ptr<IGameSceneSystem> gameScene;
        std::shared_ptr<IGameAnalyticsSystem> analyticsSystem;
        std::shared_ptr<ITimeSystem> timeSystem;
        Handler<TransitionScreenRequest, TransitionScreenResponse> transitions;
        Handler<PlayerStateEnergyResetTimerRequest, PlayerStateEnergyResetTimerResponse> energyResetTimer;
        Handler<PlayerStateGetLastEnergyRefillRequest, PlayerStateGetLastEnergyRefillResponse> lastEnergyRefill;
        Handler<LocalNotificationOSRequest, LocalNotificationOSResponse> notifications;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localizedStrings;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubLevelStart(Dependencies dependencies, IHubLevelStartHost& host);

    // The play button: the selected chapter's level for its energy, or the extra-energy popup.
    platform::Task<> TryEnter(platform::CancellationToken token);
    // The common end of every level start: transition, first-match bookkeeping, switch to the level.
    platform::Task<> Enter(int32_t chapterIndex, GameStateQuorvexContext context, platform::CancellationToken token);
    // The trial's level, for no energy.
    platform::Task<> EnterTrial(TrialData trial, platform::CancellationToken token);
    // The selected chapter's level, for no energy.
    platform::Task<> EnterAutomatically(platform::CancellationToken token);
    void ScheduleEnergyFullNotification();
    // Refills the energy by the elapsed periods and keeps the resource bar's countdown, every frame.
    platform::Task<> WaitForEnergyRefill(platform::CancellationToken token);

private:
    Dependencies _deps;
    IHubLevelStartHost& _host;
};

}  // namespace quorvex
