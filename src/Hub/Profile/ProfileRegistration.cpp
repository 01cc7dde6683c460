/*
 * Registers the profile popup's state with the container and makes it available as a named game
 * state. The configuration is loaded once, during registration, and shared by the states created
 * later.
 */
#include "Hub/Profile/ProfileRegistration.h"

#include <memory>
#include <utility>

#include "platform/assets/BuiltinAssets.h"
#include "platform/di/IObjectResolver.h"

#include "Game/GameManager/NamedGameState.h"
#include "Game/Leaderboard/ILeaderboardService.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Profile/GameStateProfile.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterProfileState(platform::ContainerBuilder& builder) {
    std::shared_ptr<const PlayerProfileConfiguration> profiles =
        platform::BuiltinAssets::Load<PlayerProfileConfiguration>("Player/PlayerProfileConfiguration").Lock();
    // The factory captures the shared pointer by value, so the configuration lives as long as the
    // factory does and each new state gets the same one.
    builder.Register<GameStateProfile>(Lifetime::Transient, [profiles](IObjectResolver& r) {
               GameStateProfile::Dependencies d;
               d.clicks = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.nameChanges = r.Resolve<platform::ISubscriber<PlayerNameChangedMessage>>();
               d.nameChangedPublisher = r.Resolve<platform::IPublisher<PlayerNameChangedMessage>>();
               d.profileUpdated = r.Resolve<platform::IPublisher<ProfileUpdatedMessage>>();
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               // TryResolve is enough here, because the popup works without localization, using
               // fallback texts, and without a leaderboard, showing no ranks.
               d.localization = r.TryResolve<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>();
               d.profileConfiguration = profiles;
               d.leaderboard = r.TryResolve<ILeaderboardService>();
               return std::make_shared<GameStateProfile>(std::move(d));
           })
        .AsSelf();
    // Uses the registration made above, with the context type that the state receives when it is
    // opened.
    RegisterNamedGameState<GameStateProfile, GameStateProfile::Context>(builder);
}

}  // namespace quorvex
