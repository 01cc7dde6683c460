#pragma once

#include <memory>

#include "Messages/PlayerState/Settings.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Camera shakes for named actions, when the player's settings allow them.
class ICameraShakeService {
public:
    using SettingsHandler = platform::IRequestHandler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>;

    virtual ~ICameraShakeService() = default;
    virtual void Initialize(std::shared_ptr<SettingsHandler> getSettingsHandler) = 0;
};

}  // namespace quorvex
