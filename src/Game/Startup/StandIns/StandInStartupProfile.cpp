/*
 * Lets start-up replace the profile by passing messages to the player-state system resolved from
 * the container.
 */
#include "Game/Startup/StandIns/StandInStartupProfile.h"

#include "Messages/PlayerState/State.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInStartupProfile::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInStartupProfile>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInStartupProfile>(r.Resolve<PlayerStateSystem>());
           })
        .As<IStartupProfile>();
}

void StandInStartupProfile::OverwriteState(const PlayerState& state) {
    _system->Invoke(PlayerStateOverwriteRequest{state});
    // The flush has to follow the overwrite, otherwise it would cover the old record and not the
    // new one.
    _system->Invoke(PlayerStateFlushRequest{});
}

}  // namespace quorvex
