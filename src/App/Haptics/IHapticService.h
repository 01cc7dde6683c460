#pragma once

#include <memory>

#include "Messages/PlayerState/Settings.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Device vibration for named actions, when the player's settings allow it.
class IHapticService {
public:
    using SettingsHandler = platform::IRequestHandler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>;

    virtual ~IHapticService() = default;
    virtual void Initialize(std::shared_ptr<SettingsHandler> getSettingsHandler) = 0;
};

}  // namespace quorvex
