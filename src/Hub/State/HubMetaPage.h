#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Hub/State/GameStateMetagameServices.h"
#include "Hub/State/HubPageHost.h"

namespace quorvex {

// The hub's main page: its curtain and badges as it is left and entered, its buttons (play, the
// chapters map, secrets, the leaderboard) and the calendar tutorial that follows the leaderboard.
class HubMetaPage {
public:
    // All three are the hub state's own and outlive the page.
    HubMetaPage(const GameStateMetagameServices& services, IHubPageHost& host, IHubMetaPageHost& metaHost);

    platform::Task<> PrepareForOutroAnimation(ActiveScreen nextScreen, platform::CancellationToken token);
    platform::Task<> PrepareForIntroAnimation(platform::CancellationToken token);
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token);
    // The chapter scenes already on the device are loaded while the map opens and given back when
    // it closes, however it closes.
    platform::Task<> OpenChaptersMap(platform::CancellationToken token);
    platform::Task<> CheckForRookieCalendarTutorialAfterLeaderboard(platform::CancellationToken token);

private:
    const GameStateMetagameServices& _services;
    IHubPageHost& _host;
    IHubMetaPageHost& _metaHost;
};

}  // namespace quorvex
