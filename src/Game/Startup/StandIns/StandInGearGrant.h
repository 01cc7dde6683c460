#pragma once

#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"

#include "Messages/Gear/GearAssets.h"

namespace quorvex {

// Gear is added to the profile by the gear systems, which are not built yet: a granted gear item
// is logged and left out, so the rest of its reward is still granted.
class StandInGearGrant final
    : public platform::IRequestHandler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse> {
public:
    static void Register(platform::ContainerBuilder& builder);

    GetGearAndAddToPlayerStateResponse Invoke(const GetGearAndAddToPlayerStateRequest& request) override;
    const std::vector<std::string>& leftOut() const { return _leftOut; }

private:
    std::vector<std::string> _leftOut;
};

}  // namespace quorvex
