#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/App/DeviceState.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IDeviceStateRequests
    : public platform::IRequestHandler<DeviceHasKeyRequest, DeviceHasKeyResponse>,
      public platform::IRequestHandler<DeviceGetKeyRequest, DeviceGetKeyResponse>,
      public platform::IRequestHandler<DeviceSetKeyRequest, DeviceSetKeyResponse> {};

}  // namespace quorvex
