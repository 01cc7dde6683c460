#include "Game/Startup/StandIns/StandInAdSystem.h"

#include <memory>

#include "platform/tasks/Task.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInAdSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInAdSystem>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<StandInAdSystem>(); })
        .As<IAdSystem, IAdSystemRequests>();
}

void StandInAdSystem::Initialize(std::string deviceModel, std::string userId) {
    GameLogger::LogInformation("[AdSystem] No ad network on " + deviceModel + " for " + userId + ": rewarded ads are not available");
}

ShowRewardAdTaskResponse StandInAdSystem::Invoke(const ShowRewardAdTaskRequest& request) {
    return {platform::Task<AdResponse>::FromResult(AdResponse{AdStatusCode::NoAds, "No ad network", request.AnalyticsData})};
}

}  // namespace quorvex
