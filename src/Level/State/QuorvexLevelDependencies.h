/*
 * Holds, as plain data without behaviour, what the level state receives from outside: request
 * handlers, subscribers, shared services, scene references and callbacks that open overlays. A
 * caller invokes a handler through its request and response types and does not see which class
 * answers. Services are shared by pointer, so copying the record shares them and does not
 * duplicate them. The entry code tests the mediation kit, the two configuration references and the
 * overlays it pushes itself before using them; the other services it reads are dereferenced
 * directly and have to be set before the level runs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/di/ScopeComponent.h"
#include "platform/kits/ads/IAdMediationKit.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdConsentSystemRequests.h"
#include "Contracts/IAdSystemRequests.h"
#include "Data/Level/LevelState.h"
#include "Data/PostGameData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/GameManager/IGameManager.h"
#include "Level/Screens/Comics/ComicStateContext.h"
#include "Level/Screens/States/GameStateLuckyChest.h"
#include "Level/Screens/States/GameStatePowerUpSelection.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/Secrets.h"
#include "Messages/UI/ParentOverrider.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Transition.h"

namespace quorvex {

// Forward declarations are enough because these types appear here only behind pointers, object
// references or in a function signature. Code that calls their methods must include the full
// header, as the level entry does for IAudioSystem.
class GameStateQuorvex;
class IAudioSystem;
class ITimingService;
class ISellXSystem;
class IBadgeSystem;
class IPlayerInventorySystem;
class IGameAnalyticsSystem;
class IPlayerStateSystem;
class IGameSceneSystem;
class IGearAssetsSystem;
class WeaponSystemConfiguration;
class TrialsConfiguration;

// The overlays the level pushes through here rather than by type, so that a test can stand in
// for them; GameStateQuorvex::StateOverlayPushes pushes the game's states. Each task ends with
// its overlay.
struct QuorvexLevelOverlayPushes {
    // Has the same signature as the callback in QuorvexLevelControls::Dependencies, so it can be
    // handed over unchanged.
    std::function<platform::Task<>(GameStatePowerUpSelectionContext, platform::CancellationToken)> powerupSelection;
    std::function<platform::Task<>(GameStateLuckyChestContext, platform::CancellationToken)> luckyChest;
    std::function<platform::Task<>(ComicStateContext, platform::CancellationToken)> deathComic;
    // The entry needs this only while the stored intro status is false; if it is empty then, the
    // entry throws.
    std::function<platform::Task<>(platform::CancellationToken)> introCutscene;
    std::function<platform::Task<>(platform::CancellationToken)> termsAndPrivacy;
    std::function<platform::Task<>(int32_t secretId, platform::CancellationToken)> secretFound;
    // The completion phase after the loop; answers what the hub is handed.
    std::function<platform::Task<PostGameData>(GameStateQuorvex&, platform::CancellationToken)> completion;
};

// What the game scope gives the level state; the state hands each of its parts (controls, entry,
// loop) a record of only what that part reads.
struct QuorvexLevelDependencies {
    // The request and response types form one pair, so assigning a handler of another pair does
    // not compile.
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    std::shared_ptr<IGameManager> gameManager;
    QuorvexLevelOverlayPushes overlays;
    // Parent of the scope that createScope makes for the level.
    platform::ObjectRef<platform::ScopeComponent> currentScope;
    Handler<CreateScopeRequest, CreateScopeResponse> createScope;
    Handler<DisposeScopeRequest, DisposeScopeResponse> disposeScope;
    Handler<LoadingScreenRequest, LoadingScreenResponse> loadingScreen;
    Handler<TransitionScreenRequest, TransitionScreenResponse> transitionScreen;
    Handler<LocalizedStringRequest, LocalizedStringResponse> localizedString;
    Handler<RemoveOverriderRequest, RemoveOverriderResponse> removeOverrider;
    Handler<SetHeartbeatModeRequest, SetHeartbeatModeResponse> setHeartbeatMode;
    Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> analyticsSetProperty;
    // Answers the id "none" for an empty slot, a value the entry compares against literally.
    Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse> getEquippedGearId;
    // Fills an empty weapon slot; the entry stores the chosen id through updateEquippedGear.
    Handler<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse> getRandomGear;
    Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> updateEquippedGear;
    Handler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest, PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>
        getEvolveUnlockedBigSkill;
    Handler<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse> getReviveTimes;
    Handler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse> updateReviveTimes;
    Handler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse> getSecrets;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
    std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>> appLifetimeSubscriber;
    std::shared_ptr<IAudioSystem> audioSystem;
    std::shared_ptr<ITimingService> timingService;
    std::shared_ptr<ISellXSystem> sellXSystem;
    std::shared_ptr<IBadgeSystem> badgeSystem;
    std::shared_ptr<IPlayerInventorySystem> playerInventorySystem;
    std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
    std::shared_ptr<IPlayerStateSystem> playerStateSystem;
    std::shared_ptr<IGameSceneSystem> gameSceneSystem;
    std::shared_ptr<IGearAssetsSystem> gearAssetsSystem;
    // One object answers several consent requests, so callers must select the handler base they
    // mean.
    std::shared_ptr<IAdConsentSystemRequests> adConsentSystemRequests;
    std::shared_ptr<IAdSystemRequests> adSystemRequests;
    // Where "level_start" is logged for the mediation's services; may be null.
    std::shared_ptr<platform::IAdMediationKit> adMediationKit;
    std::shared_ptr<IStateStorage<LevelState>> levelStateStorage;
    std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource;
    // When null, the tutorial weapon is passed on with an empty sprite list.
    platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration;
    // When null, a trial starts without raid modifiers.
    platform::ObjectRef<TrialsConfiguration> trialsConfiguration;
};

}  // namespace quorvex
