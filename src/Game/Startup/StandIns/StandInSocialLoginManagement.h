/*
 * Declares a sign-in service that is also the request handler for status queries and logins, so
 * callers reach the same object by interface or by message. Its single piece of state is a flag
 * that Initialize sets and that nothing here sets back.
 */
#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/Task.h"

#include "Contracts/ISocialLoginManagementService.h"
#include "Messages/Social/LoginManagement.h"

namespace quorvex {

// The device's sign-in services: there is no provider, so initialisation finds none and no
// provider is signed in.
class StandInSocialLoginManagement final
    : public ISocialLoginManagementService,
      public platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
      public platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse> {
public:
    static void Register(platform::ContainerBuilder& builder);

    platform::Task<> Initialize() override;
    // False until the body of Initialize has run; it tells that initialisation ran, not that a
    // provider was found.
    bool initialized() const { return _initialized; }
    QuerySocialAPIStatusResponse Invoke(const QuerySocialAPIStatusRequest& request) override;
    LoginWithSocialLoginManagerServiceResponse Invoke(const LoginWithSocialLoginManagerServiceRequest& request) override;

private:
    bool _initialized = false;
};

}  // namespace quorvex
