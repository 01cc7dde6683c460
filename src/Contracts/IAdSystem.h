#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/messaging/ISubscriber.h"

#include "Data/RemoteX/GameGlobalData.h"
#include "Messages/App/Lifetime.h"

namespace quorvex {

class IAudioSystem;
class IGameAnalyticsSystem;
class IPlayerStateSystem;
template <class TKey, class TVal>
class IDataCollectionSource;

// Rewarded advertisements. The loading state initialises them on every run with the game scope's
// services; ads are shown through ShowRewardAdTaskRequest.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;
    virtual void Initialize(std::shared_ptr<IAudioSystem> audioSystem, std::shared_ptr<IGameAnalyticsSystem> gameAnalytics,
                            std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                            std::shared_ptr<IDataCollectionSource<int32_t, GameGlobalData>> globalDataSource,
                            platform::ISubscriber<AppLifetimeEventMessage>* appLifetimeSubscriber, std::string deviceModel,
                            std::string userId) = 0;
    virtual bool IsRewardedAdAvailable() = 0;
};

}  // namespace quorvex
