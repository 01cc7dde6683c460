/*
 * Holds the providers behind one lookup by login type and offers them both as a direct interface
 * and as request handlers. Construction only stores the dependencies; the providers are created
 * from them in Initialize. Until then the table is empty, so a request for any type ends in
 * KeyNotFoundException.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/kits/signin/IAppleSignInKit.h"
#include "platform/kits/signin/IGameCenterKit.h"
#include "platform/kits/signin/IGamesServiceKit.h"
#include "platform/kits/signin/IPlayerAuthenticationKit.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "App/SignInProviders/ISocialLoginService.h"
#include "Contracts/ISocialLoginManagementService.h"
#include "Contracts/ISocialLoginManagementServiceRequests.h"
#include "Data/Login/SocialLoginType.h"
#include "Messages/App/Dialog.h"
#include "Messages/App/Localization.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

// The device's sign-in providers by type, for the whole process. Its requests are answered at
// once; only a sign-in runs as a task.
class SocialLoginManagementService final : public ISocialLoginManagementService, public ISocialLoginManagementServiceRequests {
public:
    // Shared by all the providers, though each takes only its part: the first two go to Google,
    // appleSignIn to Apple, and gameCenter, localization, dialog and timing to GameCenter.
    struct Dependencies {
        std::shared_ptr<platform::IGamesServiceKit> gamesService;
        std::shared_ptr<platform::IPlayerAuthenticationKit> playerAuthentication;
        std::shared_ptr<platform::IGameCenterKit> gameCenter;
        std::shared_ptr<platform::IAppleSignInKit> appleSignIn;
        // Handed to both the GameCenter and the Apple provider, so the two publish through the
        // same object.
        std::shared_ptr<platform::IPublisher<UnexpectedSocialLoginStateChange>> stateChanges;
        std::shared_ptr<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>> localization;
        std::shared_ptr<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>> dialog;
        std::shared_ptr<ITimingService> timing;
    };

    explicit SocialLoginManagementService(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    // Replaces the whole table with new providers, so references obtained earlier from Service do
    // not outlast a second call.
    platform::Task<> Initialize() override;

    LoginWithSocialLoginManagerServiceResponse Invoke(const LoginWithSocialLoginManagerServiceRequest& request) override;
    QuerySocialAPIStatusResponse Invoke(const QuerySocialAPIStatusRequest& request) override;
    DoesServiceSupportSignOutResponse Invoke(const DoesServiceSupportSignOutRequest& request) override;
    DoesServiceSupportAutoAuthenticationResponse Invoke(const DoesServiceSupportAutoAuthenticationRequest& request) override;

    // The id and token are taken by value because the coroutine keeps its own copies across
    // suspension, after the request they came from may be gone.
    platform::Task<SocialLoginAnswer> LogInWithSocial(SocialLoginType type, SocialLoginMethod method, std::string currentSocialId,
                                                      platform::CancellationToken token);
    // The provider of a registered type; KeyNotFoundException for any other.
    ISocialLoginService& Service(SocialLoginType type) const;

private:
    Dependencies _deps;
    // Filled only by Initialize; a type without an entry is an unregistered one.
    std::map<SocialLoginType, std::shared_ptr<ISocialLoginService>> _services;
};

}  // namespace quorvex
