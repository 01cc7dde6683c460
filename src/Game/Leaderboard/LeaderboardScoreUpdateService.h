#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/BackendEnvironment.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "DataSource/IDataSource.h"
#include "Game/Social/CountryDetectionService.h"
#include "Messages/PlayerState/Chapter.h"

namespace quorvex {

class ILeaderboardService;
class IPlayerStateSystem;

// Keeps the player's leaderboard record current: the total of the chapter high scores, the name,
// avatar, frame and country, written each time a chapter score is recorded and when the
// leaderboard opens. Only the production back end with the board enabled writes.
class LeaderboardScoreUpdateService final : public platform::IDisposable,
                                            public std::enable_shared_from_this<LeaderboardScoreUpdateService> {
public:
    using DetectCountry = std::function<platform::Task<CountryDetectionResult>(platform::CancellationToken)>;

    struct Dependencies {
        std::shared_ptr<ILeaderboardService> leaderboard;
        std::shared_ptr<IPlayerStateSystem> playerState;
        std::shared_ptr<platform::ISubscriber<ChapterScoreUpdatedMessage>> chapterScores;
        std::shared_ptr<IDataSource<LeaderboardData>> leaderboardData;
        BackendEnvironment environment = BackendEnvironment::Dev;
        // Empty: the country detection service.
        DetectCountry detectCountry;
    };

    explicit LeaderboardScoreUpdateService(Dependencies dependencies);
    ~LeaderboardScoreUpdateService() override { Dispose(); }

    // Detects the country, then pushes.
    platform::Task<> UpdatePlayerDataInLeaderboard(platform::CancellationToken token);
    platform::Task<> UpdatePlayerDataInLeaderboard(std::string countryCode, platform::CancellationToken token);
    void Dispose() override;

private:
    // A recorded score's push: its failure is logged here, since nobody awaits it.
    platform::Task<> PushInBackground(platform::CancellationToken token);

    Dependencies _deps;
    platform::CancellationTokenSource _cancellation;
    platform::Subscription _chapterScoreSubscription;
    bool _disposed = false;
};

}  // namespace quorvex
