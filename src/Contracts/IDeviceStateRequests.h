#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/DeviceGetKeyRequest.h"
#include "Messages/DeviceGetKeyResponse.h"
#include "Messages/DeviceHasKeyRequest.h"
#include "Messages/DeviceHasKeyResponse.h"
#include "Messages/DeviceSetKeyRequest.h"
#include "Messages/DeviceSetKeyResponse.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IDeviceStateRequests
    : public platform::IRequestHandler<DeviceHasKeyRequest, DeviceHasKeyResponse>,
      public platform::IRequestHandler<DeviceGetKeyRequest, DeviceGetKeyResponse>,
      public platform::IRequestHandler<DeviceSetKeyRequest, DeviceSetKeyResponse> {};

}  // namespace quorvex
