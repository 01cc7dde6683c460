#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/DoesServiceSupportAutoAuthenticationRequest.h"
#include "Messages/DoesServiceSupportAutoAuthenticationResponse.h"
#include "Messages/DoesServiceSupportSignOutRequest.h"
#include "Messages/DoesServiceSupportSignOutResponse.h"
#include "Messages/LoginWithSocialLoginManagerServiceRequest.h"
#include "Messages/LoginWithSocialLoginManagerServiceResponse.h"
#include "Messages/QuerySocialAPIStatusRequest.h"
#include "Messages/QuerySocialAPIStatusResponse.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class ISocialLoginManagementServiceRequests
    : public platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>,
      public platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
      public platform::IRequestHandler<DoesServiceSupportSignOutRequest, DoesServiceSupportSignOutResponse>,
      public platform::IRequestHandler<DoesServiceSupportAutoAuthenticationRequest, DoesServiceSupportAutoAuthenticationResponse> {};

}  // namespace quorvex
