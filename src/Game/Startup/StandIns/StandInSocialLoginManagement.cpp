/*
 * Answers social sign-in for a device that has no provider. One singleton serves both the login
 * service and the two request handlers, and neither handler consults the initialised flag, so
 * their answers are the same before and after Initialize.
 */
#include "Game/Startup/StandIns/StandInSocialLoginManagement.h"

#include <memory>
#include <string>
#include <tuple>

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

void StandInSocialLoginManagement::Register(platform::ContainerBuilder& builder) {
    // All four registrations belong to this one singleton, so code that resolves the concrete
    // class sees the flag set through the service interface.
    builder.Register<StandInSocialLoginManagement>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<StandInSocialLoginManagement>();
           })
        .As<StandInSocialLoginManagement, ISocialLoginManagementService,
            platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
            platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>>();
}

Task<> StandInSocialLoginManagement::Initialize() {
    _initialized = true;
    GameLogger::LogInformation("[SocialLoginManagementService] No sign-in provider on this device.");
    co_return;
}

QuerySocialAPIStatusResponse StandInSocialLoginManagement::Invoke(const QuerySocialAPIStatusRequest&) { return {false, {}}; }

LoginWithSocialLoginManagerServiceResponse StandInSocialLoginManagement::Invoke(const LoginWithSocialLoginManagerServiceRequest&) {
    // The failure travels as a value in an already completed task: an awaiting caller gets
    // PluginInternalError, an empty string and the reason text, not an exception.
    return {Task<std::tuple<SocialLoginResult, std::string, std::string>>::FromResult(
        {SocialLoginResult::PluginInternalError, std::string(), std::string("no sign-in provider on this device")})};
}

}  // namespace quorvex
