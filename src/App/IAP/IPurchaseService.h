#pragma once

#include <memory>
#include <span>

#include "Data/Purchases/SKUData.h"
#include "Messages/Game/Time.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

class IPlayerStateSystem;
class IGameAnalyticsSystem;
class IStoreSystem;

// The product service behind the store and offer requests.
class IPurchaseService {
public:
    using TimeHandler = platform::IRequestHandler<GetTimeRequest, GetTimeResponse>;

    virtual ~IPurchaseService() = default;
    virtual void Initialize(std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                            std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                            std::shared_ptr<IStoreSystem> storeSystem, std::shared_ptr<TimeHandler> timeHandler,
                            std::span<const SKUData> skus, platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
