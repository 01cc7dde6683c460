/*
 * Wires the sign-in registry into the container and fills in substitutes for kits the caller did
 * not supply. The kits are settled at once, when registration runs, while the messaging and timing
 * services are resolved later, inside the factory. Registration does not initialize the registry,
 * so its Initialize still has to be awaited before requests are served.
 */
#include "App/SignInProviders/SocialLoginRegistration.h"

#include "platform/kits/signin/AbsentAppleSignIn.h"
#include "platform/kits/signin/AbsentGameCenter.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"

#include "App/SignInProviders/SocialLoginManagementService.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterSignIn(platform::ContainerBuilder& builder, std::shared_ptr<platform::IGamesServiceKit> gamesService,
                    std::shared_ptr<platform::IPlayerAuthenticationKit> playerAuthentication) {
    if (!gamesService) {
        // Both the silent and the interactive attempt are scripted as cancelled, so neither the
        // automatic nor the manual route can produce a signed-in player.
        platform::StandInGamesService::Script nobody;
        nobody.silent = platform::SignInStatus::Canceled;
        nobody.interactive = platform::SignInStatus::Canceled;
        gamesService = std::make_shared<platform::StandInGamesService>(nobody);
    }
    // Replaced independently of the games service, so a caller may pass either kit without the
    // other, and the providers get a non-null pointer for both.
    if (!playerAuthentication) playerAuthentication = std::make_shared<platform::StandInPlayerAuthentication>();
    // The kits are captured by value, so the factory shares their ownership and can run after this
    // function has returned. The list in As names the concrete class, its interface and the four
    // request handlers, all served by this single registration; a new request type needs its
    // handler added there to be resolvable.
    builder.Register<SocialLoginManagementService>(Lifetime::Singleton, [gamesService, playerAuthentication](IObjectResolver& r) {
               SocialLoginManagementService::Dependencies deps;
               deps.gamesService = gamesService;
               deps.playerAuthentication = playerAuthentication;
               deps.gameCenter = std::make_shared<platform::AbsentGameCenter>();
               deps.appleSignIn = std::make_shared<platform::AbsentAppleSignIn>();
               // These four come from the resolver, so they must be registered by the time the
               // factory runs, not before RegisterSignIn is called.
               deps.stateChanges = r.Resolve<platform::IPublisher<UnexpectedSocialLoginStateChange>>();
               deps.localization = r.Resolve<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>>();
               deps.dialog = r.Resolve<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>>();
               deps.timing = r.Resolve<ITimingService>();
               return std::make_shared<SocialLoginManagementService>(std::move(deps));
           })
        .As<SocialLoginManagementService, ISocialLoginManagementService,
            platform::IRequestHandler<LoginWithSocialLoginManagerServiceRequest, LoginWithSocialLoginManagerServiceResponse>,
            platform::IRequestHandler<QuerySocialAPIStatusRequest, QuerySocialAPIStatusResponse>,
            platform::IRequestHandler<DoesServiceSupportSignOutRequest, DoesServiceSupportSignOutResponse>,
            platform::IRequestHandler<DoesServiceSupportAutoAuthenticationRequest, DoesServiceSupportAutoAuthenticationResponse>>();
}

}  // namespace quorvex
