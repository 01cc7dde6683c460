/*
 * Wires the two character systems into the container as factories that run on resolution, not at
 * registration. Both factories first check the configuration tables they share, then gather their
 * collaborators from the resolver. The second one resolves the stats system through the
 * ICharacterStatsRequests interface that the first registers, so stat requests from
 * CharacterSystem reach the same single instance. The popup push is wrapped here, so
 * CharacterSystem never deals with the game manager itself.
 */
#include "Game/Character/CharacterRegistration.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/messaging/HandlerOf.h"

#include "Game/Character/CharacterStatsSystem.h"
#include "Game/Character/CharacterSystem.h"

namespace quorvex {

using platform::HandlerOf;

namespace {

using platform::IObjectResolver;
using platform::Lifetime;

// Called inside the factories, so a missing table shows up as an exception when a system is
// resolved, and registration itself still succeeds. playerStatsConfiguration is held by value and
// has no null state to check. The first missing table ends the check, so one failure names one
// table.
void RequireTables(const CharacterConfigurations& configurations) {
    if (!configurations.gearLevelsConfiguration) throw platform::InvalidOperationException("The gear levels configuration is missing");
    if (!configurations.gearAbillitiesConfiguration)
        throw platform::InvalidOperationException("The gear abilities configuration is missing");
    if (!configurations.evolveConfiguration) throw platform::InvalidOperationException("The evolve configuration is missing");
    if (!configurations.secretsConfiguration) throw platform::InvalidOperationException("The secrets configuration is missing");
}

}  // namespace

void RegisterCharacterSystems(platform::ContainerBuilder& builder, CharacterConfigurations configurations,
                              PushSecretFoundState pushSecretFound) {
    // The lambda captures the configurations by copy; the shared pointers in that copy keep the
    // tables alive for as long as the container keeps the factory.
    builder.Register<CharacterStatsSystem>(Lifetime::Singleton, [configurations](IObjectResolver& r) {
               RequireTables(configurations);
               // debugValuesAllowed is not passed, so the constructor's default,
               // Rules::shouldEnableDebugger, decides whether the debug requests have any effect.
               return std::make_shared<CharacterStatsSystem>(
                   configurations.gearLevelsConfiguration, r.Resolve<IPlayerStateSystem>(),
                   configurations.gearAbillitiesConfiguration, configurations.evolveConfiguration,
                   HandlerOf<PlayerStateGetCurrentEvolveUnlockedSkillRequest,
                             PlayerStateGetCurrentEvolveUnlockedSkillResponse>(r),
                   configurations.playerStatsConfiguration, configurations.secretsConfiguration);
           })
        .As<ICharacterStatsSystem, ICharacterStatsRequests, platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>,
            platform::IRequestHandler<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>,
            platform::IRequestHandler<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse>>();

    builder.Register<CharacterSystem>(Lifetime::Singleton, [configurations, pushSecretFound](IObjectResolver& r) {
               RequireTables(configurations);
               // The manager owns the states and outlives them; a push holds it only weakly.
               std::weak_ptr<IGameManager> manager = r.Resolve<IGameManager>();
               CharacterSystem::Dependencies d;
               d.characterStatsRequests = r.Resolve<ICharacterStatsRequests>();
               d.playerStateSystem = r.Resolve<IPlayerStateSystem>();
               d.getResources = HandlerOf<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>(r);
               d.getGearDuplicates = HandlerOf<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>(r);
               d.gearLevelsConfiguration = configurations.gearLevelsConfiguration;
               d.gearAssetsSystem = r.Resolve<IGearAssetsSystem>();
               d.updateEquippedGear = HandlerOf<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>(r);
               d.getEquippedGearId = HandlerOf<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>(r);
               d.getSpecificGear = HandlerOf<PlayerStateGetSpecificGearRequest, PlayerStateGetSpecificGearResponse>(r);
               d.getSecrets = HandlerOf<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>(r);
               // The manager is locked anew on each push, so a push made after it has gone throws
               // here instead of reaching a destroyed object. The secret's number and the token
               // pass through unchanged.
               d.pushSecretFound = [manager, pushSecretFound](int32_t secretId, platform::CancellationToken token) {
                   auto live = manager.lock();
                   if (!live) throw platform::InvalidOperationException("The game manager is gone");
                   return pushSecretFound(*live, secretId, std::move(token));
               };
               return std::make_shared<CharacterSystem>(std::move(d));
           })
        .As<ICharacterSystem>();
}

}  // namespace quorvex
