#include "Game/Leaderboard/LeaderboardRegistration.h"

#include "platform/di/IObjectResolver.h"

#include "Game/Leaderboard/CloudLeaderboardService.h"
#include "Game/Leaderboard/LeaderboardScoreUpdateService.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterLeaderboard(platform::ContainerBuilder& builder, std::shared_ptr<platform::ICloudDatabase> cloudDatabase,
                         BackendEnvironment environment) {
    builder.Register<CloudLeaderboardService>(Lifetime::Singleton, [cloudDatabase](IObjectResolver& r) {
               auto time = r.Resolve<ITimeSystem>();
               return std::make_shared<CloudLeaderboardService>(
                   cloudDatabase, [time] { return DateTimeExtension::AsMillisecondsFromEpoch(time->GetUtTimeNow()); });
           })
        .As<CloudLeaderboardService, ILeaderboardService>();
    builder.Register<LeaderboardScoreUpdateService>(Lifetime::Singleton, [environment](IObjectResolver& r) {
               LeaderboardScoreUpdateService::Dependencies d;
               d.leaderboard = r.Resolve<ILeaderboardService>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               d.chapterScores = r.Resolve<platform::ISubscriber<ChapterScoreUpdatedMessage>>();
               d.leaderboardData = r.TryResolve<IDataSource<LeaderboardData>>();
               d.environment = environment;
               return std::make_shared<LeaderboardScoreUpdateService>(std::move(d));
           })
        .AsSelf()
        .Eager();
}

}  // namespace quorvex
