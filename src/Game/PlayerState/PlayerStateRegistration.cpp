/*
 * Tells the container how to build the time system, the profile storage, the player state system,
 * its request families and the wallet inventory, and under which types each can be resolved. The
 * families are not objects of their own: their factories resolve the state system and hand out a
 * pointer to a part inside it. Building the inventory resolves the state system, which in turn
 * resolves storage and time. Other code can then ask for the handler of a request type without
 * knowing the class behind it.
 */
#include "Game/PlayerState/PlayerStateRegistration.h"

#include <memory>

#include "platform/runtime/Runtime.h"

#include "DataSource/IDataCollectionSource.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateProfileHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateStoreHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateTrialHandlers.h"
#include "Game/PlayerState/PlayerInventorySystem.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"

namespace quorvex {

namespace {

using platform::IObjectResolver;
using platform::Lifetime;
template <typename Request, typename Response>
using Handler = platform::IRequestHandler<Request, Response>;
template <typename Message>
using Publisher = platform::IPublisher<Message>;
template <typename Message>
using Subscriber = platform::ISubscriber<Message>;

// A request family lives inside the system; its pointer keeps the whole system alive.
template <typename Family>
std::shared_ptr<Family> Part(IObjectResolver& resolver, Family& (PlayerStateSystem::*part)()) {
    // The system is registered as a singleton, so the parts handed out point into the same object.
    auto system = resolver.Resolve<PlayerStateSystem>();
    auto& family = ((*system).*part)();
    // This shared_ptr constructor shares ownership of the system but points at the family. Moving
    // the pointer passes on ownership without moving the system itself, so the address of family
    // stays valid. A separate shared_ptr made from that address alone would try to delete a piece
    // of the system.
    return std::shared_ptr<Family>(std::move(system), &family);
}

std::shared_ptr<PlayerStateSystem> MakePlayerStateSystem(IObjectResolver& resolver) {
    // One instance is resolved and passed in two places below, so both roles see the same time
    // system.
    auto timeSystem = resolver.Resolve<TimeSystem>();
    // The values are matched to members by position, so their order has to follow the struct. The
    // chapter and gear data sources are looked up with TryResolve: a scope without them does not
    // stop the build here, and the system is handed an empty pointer.
    PlayerStateSystemDependencies dependencies{
        resolver.Resolve<IStateStorage<PlayerState>>(),
        resolver.Resolve<Handler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>>(),
        timeSystem,
        resolver.Resolve<Handler<GenerateIdStringRequest, GenerateIdStringResponse>>(),
        resolver.Resolve<Publisher<PlayerStateChangedMessage>>(),
        resolver.Resolve<Subscriber<AppLifetimeEventMessage>>(),
        timeSystem,
        resolver.TryResolve<IDataCollectionSource<int32_t, ChapterData>>(),
        platform::Runtime::Current().persistentDataFolder(),
        resolver.TryResolve<IDataCollectionSource<std::string, GearData>>(),
    };
    PlayerStateSystemPublishers publishers{
        resolver.Resolve<Publisher<TutorialStepCompleteMessage>>(),
        resolver.Resolve<Publisher<QuestTrackingMessage>>(),
        resolver.Resolve<Publisher<ChapterScoreUpdatedMessage>>(),
    };
    return std::make_shared<PlayerStateSystem>(std::move(dependencies), std::move(publishers));
}

std::shared_ptr<PlayerInventorySystem> MakePlayerInventorySystem(IObjectResolver& resolver) {
    // Also passed below as the fetchPlayerState handler, so the inventory reads from the same
    // system its updates go to.
    auto system = resolver.Resolve<PlayerStateSystem>();
    // Without a resource converter in the scope the coin allowance stays as stored.
    decltype(PlayerInventorySystemDependencies::revertToAllowance) revert;
    if (auto converter = resolver.TryResolve<IResourceConverterSystem>()) {
        // The converter is captured by value, so it lives at least as long as the inventory that
        // keeps this function.
        revert = [converter](const std::string& allowance, ResourceType type, int64_t amount) {
            return converter->RevertToAllowance(allowance, type, amount);
        };
    }
    // The order follows PlayerInventorySystemDependencies. The three Part calls give the same
    // Resources family, taken in turn as the handler for lifetime counts, wallet totals and gear
    // duplicates.
    return std::make_shared<PlayerInventorySystem>(PlayerInventorySystemDependencies{
        resolver.Resolve<Publisher<CurrencyChangedMessage>>(),
        resolver.Resolve<Subscriber<CurrencyChangedMessage>>(),
        resolver.Resolve<Publisher<PlayerWalletAddedMessage>>(),
        resolver.Resolve<Publisher<PlayerStateResourcesUpdatedMessage>>(),
        resolver.Resolve<Publisher<QuestTrackingMessage>>(),
        system,
        Part(resolver, &PlayerStateSystem::Resources),
        Part(resolver, &PlayerStateSystem::Resources),
        Part(resolver, &PlayerStateSystem::Resources),
        std::move(revert),
    });
}

}  // namespace

// Each factory needs a resolver, which this function does not have, so what is passed on here are
// recipes and not finished objects.
void RegisterPlayerState(platform::ContainerBuilder& builder, TimeSystemSettings timeSettings) {
    // The settings move into the factory, which keeps them after this call returns, so the
    // parameter must not be read below this line. The concrete TimeSystem is listed because
    // MakePlayerStateSystem asks for it by that type.
    builder.Register<TimeSystem>(Lifetime::Singleton, [timeSettings = std::move(timeSettings)](IObjectResolver&) {
               return std::make_shared<TimeSystem>(timeSettings);
           })
        .As<TimeSystem, ITimeSystem, Handler<GetTimeRequest, GetTimeResponse>>();
    // Listed only as IStateStorage, so users of this registration depend on the interface and not
    // on the class.
    builder.Register<PlayerStateStorage>(Lifetime::Singleton, [](IObjectResolver&) {
               return std::make_shared<PlayerStateStorage>(platform::Runtime::Current().persistentDataFolder(), true);
           })
        .As<IStateStorage<PlayerState>>();
    // The concrete type has to be in the list, since Part and MakePlayerInventorySystem resolve it
    // directly. The handlers named here are those the system answers itself; the ones its families
    // answer are registered with each family below. It has to stay a singleton too: with more than
    // one instance the families could point into different systems.
    builder.Register<PlayerStateSystem>(Lifetime::Singleton, MakePlayerStateSystem)
        .As<PlayerStateSystem, IPlayerStateSystem, ISellXStorage, IAnalyticsStateSystem,
            Handler<FetchPlayerStateRequest, FetchPlayerStateResponse>,
            Handler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>,
            Handler<PlayerStateOverwriteRequest, PlayerStateOverwriteResponse>,
            Handler<PlayerStateFlushRequest, PlayerStateFlushResponse>,
            Handler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>>();
    // Resolving this family first resolves the state system. A request the family learns to answer
    // also needs a Handler entry in this list, or asking for that handler does not lead here.
    // Besides chapters the list covers player level, evolve skills, revive times and secrets.
    builder.Register<PlayerStateChapterHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::Chapters);
           })
        .As<PlayerStateChapterHandlers, Handler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>,
            Handler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>,
            Handler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>,
            Handler<PlayerStateGetCurrentSelectedMapAndChapterRequest, PlayerStateGetCurrentSelectedMapAndChapterResponse>,
            Handler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>,
            Handler<PlayerStateSetBestTimeRequest, PlayerStateSetBestTimeResponse>,
            Handler<PlayerStateGetBestTimeRequest, PlayerStateGetBestTimeResponse>,
            Handler<PlayerStateSetChapterRewardStateRequest, PlayerStateSetChapterRewardStateResponse>,
            Handler<PlayerStateGetChapterRewardStateRequest, PlayerStateGetChapterRewardStateResponse>,
            Handler<PlayerStateGetChapterScoreRequest, PlayerStateGetChapterScoreResponse>,
            Handler<PlayerStateSetChapterScoreRequest, PlayerStateSetChapterScoreResponse>,
            Handler<PlayerStateGetPlayerLevelRequest, PlayerStateGetPlayerLevelResponse>,
            Handler<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse>,
            Handler<PlayerStateSetPlayerLevelRequest, PlayerStateSetPlayerLevelResponse>,
            Handler<PlayerStateGetCurrentEvolveUnlockedSkillRequest, PlayerStateGetCurrentEvolveUnlockedSkillResponse>,
            Handler<PlayerStateSetCurrentEvolveUnlockedSkillRequest, PlayerStateSetCurrentEvolveUnlockedSkillResponse>,
            Handler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest, PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>,
            Handler<PlayerStateSetCurrentEvolveUnlockedBigSkillRequest, PlayerStateSetCurrentEvolveUnlockedBigSkillResponse>,
            Handler<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse>,
            Handler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>,
            Handler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>,
            Handler<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>>();
    // Covers owned and equipped gear; the counts of duplicates are not here but with the resources
    // below.
    builder.Register<PlayerStateGearHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::Gear);
           })
        .As<PlayerStateGearHandlers, Handler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>,
            Handler<PlayerStateRemoveGearDataRequest, PlayerStateRemoveGearDataResponse>,
            Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>,
            Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>,
            Handler<PlayerStateGetSpecificGearRequest, PlayerStateGetSpecificGearResponse>,
            Handler<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse>,
            Handler<PlayerStateGetAllGearsRequest, PlayerStateGetAllGearsResponse>>();
    // Tutorial flags, settings, the saved language and social ids go through one family, so their
    // requests resolve to the same object.
    builder.Register<PlayerStateProfileHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::Profile);
           })
        .As<PlayerStateProfileHandlers, Handler<GetIsTutorialCompletedRequest, GetIsTutorialCompletedResponse>,
            Handler<SetIsTutorialCompletedRequest, SetIsTutorialCompletedResponse>,
            Handler<ResetTutorialCompletedRequest, ResetTutorialCompletedResponse>,
            Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>,
            Handler<SetIsTutorialFeatureEnabledRequest, SetIsTutorialFeatureEnabledResponse>,
            Handler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>,
            Handler<PlayerStateSetSettingsReqRes, PlayerStateSetSettingsResponse>,
            Handler<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse>,
            Handler<PlayerStateGetSocialIdRequest, PlayerStateGetSocialIdResponse>,
            Handler<PlayerStateSetSocialRequest, PlayerStateSetSocialResponse>>();
    // MakePlayerInventorySystem takes this family straight from the system through Part, not
    // through this entry. Both routes lead to the same object, so wallet writes and these requests
    // meet in one place.
    builder.Register<PlayerStateResourceHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::Resources);
           })
        .As<PlayerStateResourceHandlers, Handler<PlayerStateUpdateWalletsRequest, PlayerStateUpdateWalletsResponse>,
            Handler<PlayerStateUpdateResourcesRequest, PlayerStateUpdateResourcesResponse>,
            Handler<PlayerStateIncrementLifetimeRequest, PlayerStateIncrementLifetimeResponse>,
            Handler<PlayerStateGetResourcesRequest, PlayerStateGetResourcesResponse>,
            Handler<PlayerStateGetGearDuplicatesRequest, PlayerStateGetGearDuplicatesResponse>,
            Handler<PlayerStateGetAllGearDuplicatesRequest, PlayerStateGetAllGearDuplicatesResponse>,
            Handler<PlayerStateUpdateGearDuplicatesRequest, PlayerStateUpdateGearDuplicatesResponse>,
            Handler<PlayerStateUpdateAllGearDuplicatesRequest, PlayerStateUpdateAllGearDuplicatesResponse>,
            Handler<PlayerStateCanAddEnergyRequest, PlayerStateCanAddEnergyResponse>,
            Handler<PlayerStateSetEnergyOptionUsesRequest, PlayerStateSetEnergyOptionUsesResponse>,
            Handler<PlayerStateRefillEnergyRequest, PlayerStateRefillEnergyResponse>,
            Handler<PlayerStateGetLastEnergyRefillRequest, PlayerStateGetLastEnergyRefillResponse>,
            Handler<PlayerStateEnergyResetTimerRequest, PlayerStateEnergyResetTimerResponse>>();
    // Two subjects share this family: which enemies have been introduced, and patrol times and
    // rewards.
    builder.Register<PlayerStateTrialHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::Trials);
           })
        .As<PlayerStateTrialHandlers, Handler<PlayerStateHasIntroducedEnemyRequest, PlayerStateHasIntroducedEnemyResponse>,
            Handler<PlayerStateIntroduceIntroEnemyRequest, PlayerStateIntroduceIntroEnemyResponse>,
            Handler<PlayerStateGetAllIntroducedEnemiesRequest, PlayerStateGetAllIntroducedEnemiesResponse>,
            Handler<PlayerStateGetPatrolTimesRequest, PlayerStateGetPatrolTimesResponse>,
            Handler<PlayerStateSetPatrolTimesRequest, PlayerStateSetPatrolTimesResponse>,
            Handler<PlayerStateResetPatrolRewardsRequest, PlayerStateResetPatrolRewardsResponse>,
            Handler<PlayerStateResetPatrolTimerRequest, PlayerStateResetPatrolTimerResponse>>();
    // Ad reward counters and dates are answered here as well as the rating requests. Two wider
    // interfaces are listed beside the single handlers, so a caller can resolve the family through
    // those too.
    builder.Register<PlayerStateRateUsHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::RateUs);
           })
        .As<PlayerStateRateUsHandlers, IPlayerStateRateUsMessages, IPlayerStateAdRewardRequests,
            Handler<PlayerStateGetRateUsWasRatedRequest, PlayerStateGetRateUsWasRatedResponse>,
            Handler<PlayerStateGetRateUsCooldownRequest, PlayerStateGetRateUsCooldownResponse>,
            Handler<PlayerStateSetRateUsCooldownRequest, PlayerStateSetRateUsCooldownResponse>,
            Handler<PlayerStateSetRateUsCompletedRequest, PlayerStateSetRateUsCompletedResponse>,
            Handler<PlayerStateRateUsRegisterOpenRequest, PlayerStateRateUsRegisterOpenResponse>,
            Handler<PlayerStateRateUsRegisterCloseRequest, PlayerStateRateUsRegisterCloseResponse>,
            Handler<PlayerStateGetRateUsOpenClosedTimesRequest, PlayerStateGetRateUsOpenClosedTimesResponse>,
            Handler<PlayerStateGetAdRewardCounterRequest, PlayerStateGetAdRewardCounterResponse>,
            Handler<PlayerStateSetAdRewardCounterRequest, PlayerStateSetAdRewardCounterResponse>,
            Handler<PSGetLastAdRewardDateRequest, PSGetLastAdRewardDateResponse>,
            Handler<PSSetLastAdRewardDateRequest, PSSetLastAdRewardDateResponse>,
            Handler<PlayerStateGetRateUsLastRatingRequest, PlayerStateGetRateUsLastRatingResponse>>();
    // Unlike the other families it is listed under its own class only, so callers resolve
    // PlayerStateStoreHandlers itself and no Handler type registered here leads to it.
    builder.Register<PlayerStateStoreHandlers>(Lifetime::Singleton, [](IObjectResolver& resolver) {
               return Part(resolver, &PlayerStateSystem::Store);
           })
        .As<PlayerStateStoreHandlers>();
    // The wallets take their amounts from the profile when the inventory is built. It has to stay
    // a singleton: a second instance would start its own wallet list and also react to each
    // currency message, so one change would be counted and written twice.
    builder.Register<PlayerInventorySystem>(Lifetime::Singleton, MakePlayerInventorySystem)
        .As<PlayerInventorySystem, IPlayerInventorySystem,
            Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>,
            Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>,
            Handler<AddPlayerWalletRequest, AddPlayerWalletResponse>,
            Handler<RemovePlayerWalletRequest, RemovePlayerWalletResponse>>();
}

}  // namespace quorvex
