/*
 * Sets out what the rest of the level may ask of the enemy system: load enemies, run the spawn
 * loops, start waves, bosses and swarms, and learn of them through subscriptions. Scene objects,
 * screen, level state and stat handler arrive through the Inject calls instead of a constructor,
 * so they have to be supplied before work that relies on them. Long-running work returns a task
 * and mostly takes a token by which the caller can end it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Base/SpatialList.h"
#include "Data/BakedDropType.h"
#include "Data/Enemies/InstantiatedEnemyData.h"
#include "Data/Enemies/SwarmSpawnData.h"
#include "Data/Level/LevelState.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"
#include "Messages/Gear/CharacterStats.h"
#include "Messages/Level/Enemies.h"

namespace quorvex {

// A forward declaration is enough, since the class is just named as the argument of an ObjectRef
// here.
class MapBorderReferencesProvider;

// Every method but the destructor is pure virtual, so a method added here must be implemented by
// each concrete enemy system.
class IEnemySystem {
public:
    using Callback = std::function<void()>;
    using CharacterStatHandler = std::shared_ptr<platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>>;

    virtual ~IEnemySystem() = default;
    // Each event unsubscribes when its subscription is dropped.
    [[nodiscard]] virtual platform::Subscription SubscribeOnWaveAboutToSpawn(Callback handler) = 0;
    // The callback takes no arguments: a handler that needs details has to ask for them itself.
    [[nodiscard]] virtual platform::Subscription SubscribeOnBossAboutToSpawn(Callback handler) = 0;
    [[nodiscard]] virtual platform::Subscription SubscribeOnBossDefeated(Callback handler) = 0;
    [[nodiscard]] virtual platform::Subscription SubscribeOnSwarmAboutToSpawn(Callback handler) = 0;
    // Takes no token, unlike the loops below, so a caller cannot cancel it through one.
    virtual platform::Task<> AddMultipleEnemies(int32_t numberOfEnemies, InstantiatedEnemyData enemyData, bool forceSpawn) = 0;
    virtual void KillAllEnemies(bool alsoKillBoss) = 0;
    // The caller shares ownership, so the list object stays valid for as long as the pointer is
    // held.
    virtual std::shared_ptr<SpatialList<EnemyBehaviourBase>> GetEnemyList() = 0;
    virtual platform::Task<> LoadEnemies(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> StartEnemySpawnEventsLoop(platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> StartSwarmSpawnLoop(platform::CancellationToken cancellationToken) = 0;
    // Releases that wave of the chapter and starts it in the wave system, which counts it from then on.
    virtual platform::Task<> StartChapterWave(int32_t waveNumber, platform::CancellationToken cancellationToken) = 0;
    // This and IsWaveComplete have the same signatures as in IWaveSystem, so code holding just
    // this interface can use them.
    virtual void CompleteCurrentWave() = 0;
    virtual bool IsWaveComplete() = 0;
    virtual void SetGlomiteChances(BakedDropType dropType, float chance) = 0;
    virtual void HandleDebugGlomiteChances(bool shouldUse) = 0;
    virtual float GetGlomiteChances(BakedDropType dropType) = 0;
    virtual void StopEnemySpawning() = 0;
    // Returns nothing to await; the token is the caller's one hold on the restarted spawning.
    virtual void RestartEnemySpawning(platform::CancellationToken cancellationToken) = 0;
    // Has no parameters, so whatever the boundaries are taken from must have reached the system
    // earlier.
    virtual void SetLevelBoundaries() = 0;
    virtual void Inject(std::shared_ptr<IQuorvexHudScreen> hudScreen, std::shared_ptr<LevelState> levelState) = 0;
    virtual void InjectMapReferences(platform::ObjectRef<MapBorderReferencesProvider> mapReferences) = 0;
    virtual void InjectBombEffectPrefab(platform::ObjectRef<platform::GameObject> bombEffectPrefab) = 0;
    virtual bool IsBossFightActive() = 0;
    virtual platform::Task<> StartBossSpawn(platform::CancellationToken cancellationToken) = 0;
    virtual void SetFtueInvincibilityModeWave3(bool enabled) = 0;
    virtual void SetFtueInvincibilityModeWave5(bool enabled) = 0;
    virtual void FreezeEnemies(float durationSeconds) = 0;
    virtual void InjectResolvedRequests(CharacterStatHandler characterStatHandler) = 0;
    virtual bool IsGameWon() = 0;
    virtual void SetGameWon(bool value) = 0;
    virtual platform::Task<> SpawnSwarm(SwarmSpawnData swarmData) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
