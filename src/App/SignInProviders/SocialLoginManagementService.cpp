/*
 * Builds the table of sign-in providers and routes each request to the one for its login type.
 * Initialize has to run first, since it alone fills the table that Service reads. The Invoke
 * overloads are thin adapters over Service, while a sign-in goes on through LogInWithSocial, which
 * checks the provider, packs the data record it expects and awaits its answer.
 */
#include "App/SignInProviders/SocialLoginManagementService.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

#include "App/SignInProviders/AccountSignInService.h"
#include "App/SignInProviders/SocialNetworkService.h"
#include "App/SignInProviders/DeviceGamesAccountService.h"
#include "App/SignInProviders/GamesServiceProvider.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

// All four providers are in the table before the first await, so a lookup already succeeds while
// they are still starting. They start one after another, and an exception from one leaves the
// later ones unstarted and the closing log line unwritten.
Task<> SocialLoginManagementService::Initialize() {
    _services.clear();
    _services[SocialLoginType::Facebook] = std::make_shared<SocialNetworkService>();
    // GamesServiceProvider derives from enable_shared_from_this, so it has to be owned by a
    // shared_ptr before it can hand out references to itself.
    _services[SocialLoginType::Google] = std::make_shared<GamesServiceProvider>(_deps.gamesService, _deps.playerAuthentication);
    _services[SocialLoginType::GameCenter] = std::make_shared<DeviceGamesAccountService>(
        DeviceGamesAccountService::Dependencies{_deps.gameCenter, _deps.stateChanges, _deps.localization, _deps.dialog, _deps.timing});
    _services[SocialLoginType::Apple] = std::make_shared<AccountSignInService>(_deps.appleSignIn, _deps.stateChanges);
    for (SocialLoginType type : {SocialLoginType::Facebook, SocialLoginType::Google, SocialLoginType::GameCenter, SocialLoginType::Apple})
        co_await _services.at(type)->Initialize();
    GameLogger::LogInformation("[SocialLoginManagementService] Initialization completed!");
}

ISocialLoginService& SocialLoginManagementService::Service(SocialLoginType type) const {
    auto it = _services.find(type);
    if (it == _services.end())
        throw platform::KeyNotFoundException("The given key '" + ToString(type) + "' was not present in the dictionary.");
    // The reference is borrowed: the table's shared_ptr keeps the provider alive until Initialize
    // clears the table.
    return *it->second;
}

Task<SocialLoginAnswer> SocialLoginManagementService::LogInWithSocial(SocialLoginType type, SocialLoginMethod method,
                                                                       std::string currentSocialId, CancellationToken token) {
    ISocialLoginService& service = Service(type);
    // The method is tested before availability, which decides the answer when both fail: Facebook
    // with AUTO_LOGIN gives UnsupportedAuthType, but with MANUAL_LOGIN it gives
    // ServiceUnavailable. Both refusals are ordinary answers with an empty id and token, not
    // exceptions.
    if (!service.DoesSupportLoginMethod(method)) co_return SocialLoginAnswer{SocialLoginResult::UnsupportedAuthType, {}, {}};
    if (!service.IsServiceAvailable()) co_return SocialLoginAnswer{SocialLoginResult::ServiceUnavailable, {}, {}};
    SocialLoginData data;
    switch (type) {
        // Facebook has no record of its own, so data stays std::monostate.
        case SocialLoginType::Facebook: break;
        case SocialLoginType::Google: data = GoogleLogInData{method}; break;
        case SocialLoginType::GameCenter: data = GamecenterLogInData{method}; break;
        case SocialLoginType::Apple: data = AppleLogInData{method, currentSocialId}; break;
        // Service has already rejected unregistered types, so this is reached only by a type that
        // is added to the table without a case here.
        default:
            throw platform::ArgumentException(platform::Format("Missing implementation for social login type {0}", ToString(type)));
    }
    co_return co_await service.LogIn(std::move(data), std::move(token));
}

LoginWithSocialLoginManagerServiceResponse SocialLoginManagementService::Invoke(const LoginWithSocialLoginManagerServiceRequest& request) {
    // Looked up only for its exception: an unregistered type throws out of Invoke itself instead
    // of surfacing when the returned task is awaited.
    Service(request.socialLoginType);
    return {LogInWithSocial(request.socialLoginType, request.loginMethod, request.currentSocialId, request.cancellationToken)};
}

QuerySocialAPIStatusResponse SocialLoginManagementService::Invoke(const QuerySocialAPIStatusRequest& request) {
    ISocialLoginService& service = Service(request.socialLoginType);
    return {service.IsLoggedIn(), service.GetSocialId()};
}

DoesServiceSupportSignOutResponse SocialLoginManagementService::Invoke(const DoesServiceSupportSignOutRequest& request) {
    return {Service(request.socialLoginType).DoesSupportSignOut()};
}

DoesServiceSupportAutoAuthenticationResponse SocialLoginManagementService::Invoke(
    const DoesServiceSupportAutoAuthenticationRequest& request) {
    // Automatic sign-in counts as supported when the provider accepts AUTO_LOGIN: true for Google,
    // false for Facebook.
    return {Service(request.socialLoginType).DoesSupportLoginMethod(SocialLoginMethod::AUTO_LOGIN)};
}

}  // namespace quorvex
