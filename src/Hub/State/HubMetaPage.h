#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/ActiveScreen.h"
#include "Data/RemoteX/ChapterData.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "DataSource/IDataSource.h"
#include "Hub/State/HubPageHost.h"
#include "Messages/PlayerState/Tutorial.h"

namespace quorvex {

class IAssetBundleService;
class IBadgeSystem;
class IBusySpinnerSystem;
class IGameManager;
class IPlayerStateSystem;

// The hub's main page: its curtain and badges as it is left and entered, its buttons (play, the
// chapters map, secrets, the leaderboard) and the calendar tutorial that follows the leaderboard.
class HubMetaPage final : public IHubPage {
public:
    // What the page reads; a service left empty skips the step that needs it.
    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<IBusySpinnerSystem> busySpinnerSystem;
        std::shared_ptr<IAssetBundleService> assetBundleService;
        std::shared_ptr<IDataSource<ChapterData>> chapterData;
        std::shared_ptr<IDataSource<LeaderboardData>> leaderboardDataSource;
        HubPageHandler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse> setIsTutorialCompletedHandler;
    };

    // All three are the hub state's own and outlive the page.
    HubMetaPage(Dependencies dependencies, IHubPageHost& host, IHubMetaPageHost& metaHost);

    platform::Task<> PrepareForOutroAnimation(ActiveScreen nextScreen, platform::CancellationToken token);
    platform::Task<> PrepareForIntroAnimation(platform::CancellationToken token);
    platform::Task<> Enter(ActiveScreen, platform::CancellationToken token) override {
        return PrepareForIntroAnimation(std::move(token));
    }
    platform::Task<> Leave(ActiveScreen nextScreen, platform::CancellationToken token) override {
        return PrepareForOutroAnimation(nextScreen, std::move(token));
    }
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token) override;
    // The chapter scenes already on the device are loaded while the map opens and given back when
    // it closes, however it closes.
    platform::Task<> OpenChaptersMap(platform::CancellationToken token);
    platform::Task<> CheckForRookieCalendarTutorialAfterLeaderboard(platform::CancellationToken token);

private:
    const Dependencies _deps;
    IHubPageHost& _host;
    IHubMetaPageHost& _metaHost;
};

}  // namespace quorvex
