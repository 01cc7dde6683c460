#pragma once

#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Messages/Game/Time.h"
#include "Messages/PlayerState/RateUs.h"

namespace quorvex {

class IGameManager;
class IMetaGameViewSystem;
class IRateUsSystem;
class MetagameResourceHudScreen;

// What the rate-us prompts ask of the hub state that holds them.
class IHubRateUsHost {
public:
    virtual ~IHubRateUsHost() = default;
    // Held across the popup's waits, so that the hub and its chores outlive them.
    virtual std::shared_ptr<void> HubLifetime() = 0;
    // The hub scope's services; none before the entry resolves them.
    virtual std::shared_ptr<IRateUsSystem> rateUsSystem() const = 0;
    virtual std::shared_ptr<IMetaGameViewSystem> metaGameViewSystem() const = 0;
    virtual platform::Task<> HideUI(bool animated, bool includeBadges, bool includeResources,
                                    platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowUI(bool animated, bool includeBadges, bool includeResources,
                                    platform::CancellationToken token) = 0;
};

// When the hub offers the rate-us popup: after a won level (the entry's step), when the rate-us
// service's trigger flag is raised, and again at entry for a popup that the app's stop left open.
class HubRateUs {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // Without the clock or the profile's records no popup comes back at entry.
    struct Dependencies {
        Handler<GetTimeRequest, GetTimeResponse> timeRequest;
        Handler<PlayerStateGetRateUsOpenClosedTimesRequest, PlayerStateGetRateUsOpenClosedTimesResponse>
            openClosedTimes;
        std::shared_ptr<IGameManager> gameManager;
    };

    // The host is the hub state, which holds the chore and outlives it.
    HubRateUs(Dependencies dependencies, IHubRateUsHost& host);

    // Raises the trigger flag for a popup left open within the hour, unless it was rated low.
    void ShowRecoveryFlow();
    // The trigger flag's popup: the flag is lowered first.
    platform::Task<> ShowPopup(MetagameResourceHudScreen* resourceHudScreen, platform::CancellationToken token);
    // Hides the interface, pushes the popup when the service allows it and shows the interface again.
    platform::Task<> DisplayPopup(MetagameResourceHudScreen* resourceHudScreen, std::string source,
                                  platform::CancellationToken token);

private:
    Dependencies _deps;
    IHubRateUsHost& _host;
};

}  // namespace quorvex
