/*
 * Registers one profile object for start-up and replaces the stored record in two requests, an
 * overwrite followed by a flush.
 */
#include "Game/PlayerState/PlayerStateStartupProfile.h"

#include "Messages/PlayerState/State.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void PlayerStateStartupProfile::Register(platform::ContainerBuilder& builder) {
    builder.Register<PlayerStateStartupProfile>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<PlayerStateStartupProfile>(r.Resolve<PlayerStateSystem>());
           })
        .As<IStartupProfile>();
}

void PlayerStateStartupProfile::OverwriteState(const PlayerState& state) {
    _system->Invoke(PlayerStateOverwriteRequest{state});
    // Without this request the new record would wait for the system's next automatic write.
    _system->Invoke(PlayerStateFlushRequest{});
}

}  // namespace quorvex
