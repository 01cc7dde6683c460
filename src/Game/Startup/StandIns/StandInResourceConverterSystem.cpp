/*
 * Answers allowance queries with the profile's coinsInAllowance, whichever id is asked for.
 */
#include "Game/Startup/StandIns/StandInResourceConverterSystem.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInResourceConverterSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInResourceConverterSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInResourceConverterSystem>(r.Resolve<IStartupProfile>());
           })
        .As<IResourceConverterSystem>();
}

// The state is fetched at each call, so nothing here needs refreshing when the profile changes.
int64_t StandInResourceConverterSystem::GetAllowanceValue(const std::string&) { return _profile->GetState().coinsInAllowance; }

}  // namespace quorvex
