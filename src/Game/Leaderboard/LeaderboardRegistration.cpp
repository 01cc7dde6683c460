#include "Game/Leaderboard/LeaderboardRegistration.h"

#include "platform/di/IObjectResolver.h"

#include "Game/Leaderboard/CloudLeaderboardService.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterLeaderboard(platform::ContainerBuilder& builder, std::shared_ptr<platform::ICloudDatabase> cloudDatabase) {
    builder.Register<CloudLeaderboardService>(Lifetime::Singleton, [cloudDatabase](IObjectResolver& r) {
               auto time = r.Resolve<ITimeSystem>();
               return std::make_shared<CloudLeaderboardService>(
                   cloudDatabase, [time] { return DateTimeExtension::AsMillisecondsFromEpoch(time->GetUtTimeNow()); });
           })
        .As<CloudLeaderboardService, ILeaderboardService>();
}

}  // namespace quorvex
