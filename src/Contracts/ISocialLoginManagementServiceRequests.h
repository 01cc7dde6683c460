#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/Social/LoginManagement.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class ISocialLoginManagementServiceRequests
    : public platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>,
      public platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
      public platform::IRequestHandler<DoesServiceSupportSignOutRequest, DoesServiceSupportSignOutResponse>,
      public platform::IRequestHandler<DoesServiceSupportAutoAuthenticationRequest, DoesServiceSupportAutoAuthenticationResponse> {};

}  // namespace quorvex
