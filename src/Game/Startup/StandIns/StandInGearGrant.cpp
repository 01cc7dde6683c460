/*
 * Answers each gear grant by recording and logging the item and returning a default response, so
 * nothing reaches the player's state.
 */
#include "Game/Startup/StandIns/StandInGearGrant.h"

#include <memory>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void StandInGearGrant::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInGearGrant>(platform::Lifetime::Singleton,
                                       [](platform::IObjectResolver&) { return std::make_shared<StandInGearGrant>(); })
        .As<platform::IRequestHandler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>>();
}

GetGearAndAddToPlayerStateResponse StandInGearGrant::Invoke(const GetGearAndAddToPlayerStateRequest& request) {
    // The item may be null, and "no gear" then stands in its place. An item with key "sword" and
    // asset id "a1" is recorded as "sword a1".
    const std::string gear = request.gearResourceItem ? request.gearResourceItem->Key() + " " + request.gearResourceItem->AssetId
                                                      : std::string("no gear");
    _leftOut.push_back(gear);
    GameLogger::LogWarning("[StandInGearGrant] The gear " + gear + " from " + request.source + " is left out");
    return {};
}

}  // namespace quorvex
