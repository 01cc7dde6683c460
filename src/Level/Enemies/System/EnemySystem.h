#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/BossBorderData.h"
#include "Data/Enemies/BossData.h"
#include "Data/Gear/ElementType.h"
#include "Data/Level/LevelType.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourWitch.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourWitchMan.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/System/EnemyPool.h"
#include "Level/Enemies/System/EnemySpawnPlacement.h"
#include "Level/Enemies/System/EnemySpawnRules.h"
#include "Level/Enemies/System/EnemyValueService.h"
#include "Level/Enemies/System/TrialSpawnComposer.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"

namespace platform {
class Transform;
}  // namespace platform

namespace quorvex {

class ChapterConfiguration;
class EnemyBehaviourBoss;
class EnemyBossBorder;
class EnemyBossStart;
class EnemyBossConfiguration;
class EnemyConfiguration;
class EnemyTemplateRegistry;
class IAssetBundleService;
class IEnemyIntroSystem;
class IGameplayFreezeService;
class IPlayerCameraSystem;
class IPlayerStatsSystem;
class IQuorvexSceneSystem;
class ITimingService;
class IUIRootService;
class QuorvexDamageFlyTextController;
class RangedEnemyConfiguration;
class SlowDownConfiguration;

// The enemies of one level: releases them on the chapter's wave timeline, keeps the live list
// under the on-screen cap, pools non-boss objects by id and reports every kill to the wave
// counter. All work runs on the main thread; the loops are tasks on the frame loop.
class EnemySystem : public IEnemySystem,
                    public platform::IRequestHandler<GetEnemyListRequest, GetEnemyListResponse>,
                    public std::enable_shared_from_this<EnemySystem> {
public:
    template <typename Request, typename Response>
    using Handler = std::shared_ptr<platform::IRequestHandler<Request, Response>>;

    struct Dependencies {
        std::shared_ptr<IPlayerDropSystem> dropSystem;
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem;
        std::shared_ptr<IAssetBundleService> assetBundleService;
        std::shared_ptr<ITimingService> timingService;
        platform::ObjectRef<ChapterConfiguration> chapterConfiguration;
        Handler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse> currentChapter;
        std::shared_ptr<IWaveSystem> waveSystem;
        std::shared_ptr<IPlayerCameraSystem> cameraSystem;
        std::shared_ptr<IPlayerStatsSystem> statsSystem;
        EnemyValueService::GlobalDataSource globalData;
        Handler<PlaySoundRequest, PlaySoundResponse> playSound;
        Handler<StopSoundRequest, StopSoundResponse> stopSound;
        std::shared_ptr<IUIRootService> uiRoot;
        EnemyValueService::BigSkillHandler bigSkill;
        std::shared_ptr<IPlayerPowerupSystem> powerupSystem;
        platform::ObjectRef<RangedEnemyConfiguration> rangedEnemyConfiguration;
        platform::ObjectRef<SlowDownConfiguration> slowDownConfiguration;
        std::shared_ptr<IEnemyIntroSystem> introSystem;
        platform::ObjectRef<EnemyConfiguration> enemyConfiguration;
        Handler<DeviceInfoRequest, DeviceInfoResponse> deviceInfo;
        std::shared_ptr<IGameplayFreezeService> freezeService;
        EnemyValueService::BaseValuesSource baseValues;
        platform::ObjectRef<EnemyBossConfiguration> enemyBossConfiguration;
        // Boss names for the banner; no name without it.
        Handler<LocalizedStringRequest, LocalizedStringResponse> localization;
    };

    explicit EnemySystem(Dependencies dependencies);
    ~EnemySystem() override;
    EnemySystem(const EnemySystem&) = delete;
    EnemySystem& operator=(const EnemySystem&) = delete;

    platform::Subscription SubscribeOnWaveAboutToSpawn(Callback handler) override;
    platform::Subscription SubscribeOnBossAboutToSpawn(Callback handler) override;
    platform::Subscription SubscribeOnBossDefeated(Callback handler) override;
    platform::Subscription SubscribeOnSwarmAboutToSpawn(Callback handler) override;
    platform::Task<> AddMultipleEnemies(int32_t numberOfEnemies, InstantiatedEnemyData enemyData, bool forceSpawn) override;
    void KillAllEnemies(bool alsoKillBoss) override;
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> GetEnemyList() override { return _enemyList; }
    platform::Task<> LoadEnemies(platform::CancellationToken cancellationToken) override;
    platform::Task<> StartEnemySpawnEventsLoop(platform::CancellationToken cancellationToken) override;
    platform::Task<> StartSwarmSpawnLoop(platform::CancellationToken cancellationToken) override;
    platform::Task<> StartChapterWave(int32_t waveNumber, platform::CancellationToken cancellationToken) override;
    void CompleteCurrentWave() override;
    bool IsWaveComplete() override;
    void SetGlomiteChances(BakedDropType dropType, float chance) override { _values.SetGlomiteChances(dropType, chance); }
    void HandleDebugGlomiteChances(bool shouldUse) override { _values.HandleDebugGlomiteChances(shouldUse); }
    float GetGlomiteChances(BakedDropType dropType) override { return _values.GetGlomiteChances(dropType); }
    void StopEnemySpawning() override { _shouldStopEnemySpawning = true; }
    void RestartEnemySpawning(platform::CancellationToken cancellationToken) override;
    void SetLevelBoundaries() override;
    void Inject(std::shared_ptr<IQuorvexHudScreen> hudScreen, std::shared_ptr<LevelState> levelState) override;
    void InjectMapReferences(platform::ObjectRef<MapBorderReferencesProvider> mapReferences) override {
        _mapBorderRef = mapReferences;
    }
    void InjectBombEffectPrefab(platform::ObjectRef<platform::GameObject> bombEffectPrefab) override {
        _bombEffectPrefab = bombEffectPrefab;
    }
    bool IsBossFightActive() override;
    platform::Task<> StartBossSpawn(platform::CancellationToken cancellationToken) override;
    void SetFtueInvincibilityModeWave3(bool enabled) override { _ftueInvincibleWave3Mode = enabled; }
    void SetFtueInvincibilityModeWave5(bool enabled) override { _ftueInvincibleWave5Mode = enabled; }
    void FreezeEnemies(float durationSeconds) override;
    void InjectResolvedRequests(CharacterStatHandler) override {}
    bool IsGameWon() override { return _isGameWon; }
    void SetGameWon(bool value) override { _isGameWon = value; }
    platform::Task<> SpawnSwarm(SwarmSpawnData swarmData) override;
    void Dispose() override;

    GetEnemyListResponse Invoke(const GetEnemyListRequest&) override { return {_enemyList}; }

    // Queues the request when it cannot be added now; never tripled, never stopped.
    platform::Task<EnemyBehaviourBase*> AddSingleEnemy(InstantiatedEnemyData enemyData);
    // Null when there is no room or no template.
    EnemyBehaviourBase* AddEnemy(const InstantiatedEnemyData& enemyData);
    void RemoveEnemy(int32_t enemyIndex);
    // Brings an enemy that strayed too far from the player back to a screen edge.
    void DespawnEnemy(EnemyBehaviourBase* enemy);
    void TryFastForwardWaveIfEmpty();

    int32_t GetPendingSpawnCount() const { return static_cast<int32_t>(_pendingSpawns.size()); }
    // Enemy objects made in this level, bosses excluded.
    int32_t GetPooledObjectCount() const { return _pool.Count(); }
    int32_t GetElapsedWaveSeconds() const;
    const EnemyTemplateRegistry& GetRegistry() const { return *_registry; }
    const WitchList& GetActiveWitches() const { return *_listOfActiveWitches; }
    const WitchManList& GetActiveWitchMen() const { return *_listOfActiveWitchMens; }

private:
    friend class EnemyBossStart;

    enum class AddOutcome { Added, Refused, Dropped };

    AddOutcome TryAddEnemy(const InstantiatedEnemyData& enemyData, EnemyBehaviourBase*& added);
    platform::Task<> ProcessPendingSpawnsLoop(platform::CancellationToken cancellationToken);
    void ReleaseDueGroups();
    void ReleaseDueSwarms();
    platform::Vector3 GetSwarmSpawnPosition(SwarmSpawnType side) const;
    void AdmitPendingSpawns();
    // Requests whose template can never load: counted as killed where the wave counts them.
    void DropRequests(const InstantiatedEnemyData& enemyData, int32_t count);
    void CountIntoWave(InstantiatedEnemyData& enemyData, int32_t count);
    void DropFailedPendingSpawns(const std::string& enemyId);
    void StartWaveLoops(platform::CancellationToken token, const char* spawnLoopLabel);
    void InitializeEnemy(EnemyBehaviourBase& enemy);
    void PlaceEnemy(EnemyBehaviourBase& enemy, EnemySpawnType spawnType);
    // Witches and witch men get a fresh list of the other kind whenever their own kind changes.
    void UpdateListsOfWitches(EnemyBehaviourBase& enemy, bool added);
    platform::Task<> PlayBombEffect();

    int32_t GetCurrentChapterIndex() const;
    // The wave system counts the waves; the enemy system only tells it which wave starts.
    int32_t CurrentWave() const;
    level::ChapterData GetCurrentChapterData() const;
    const EnemySpawnConfiguration* GetChapterSpawnConfig(int32_t chapterIndex) const;
    platform::ObjectRef<platform::Transform> GetPlayerTransform() const;
    // The same, without a reference made and dropped: every enemy asks it each frame.
    platform::Transform& PlayerTransform() const;
    float GetGameplayTime() const;
    int32_t LiveCount() const { return _enemyList->Count(); }

    Dependencies _deps;
    std::shared_ptr<EnemyConfiguration> _builtInEnemyConfiguration;
    bool _isGameWon = false;
    platform::Event<> OnBossDefeated;
    platform::Event<> OnWaveAboutToSpawn;
    platform::Event<> OnBossAboutToSpawn;
    platform::Event<> OnSwarmAboutToSpawn;
    platform::ObjectRef<QuorvexDamageFlyTextController> _damageFlyTextController;
    std::shared_ptr<SpatialList<EnemyBehaviourBase>> _enemyList;
    std::shared_ptr<EnemyTemplateRegistry> _registry;
    platform::ObjectRef<platform::Transform> _enemiesRoot;
    platform::ObjectRef<platform::Transform> _instantiatedProjectilesRoot;
    std::shared_ptr<IQuorvexHudScreen> _quorvexHudScreen;
    platform::ObjectRef<MapBorderReferencesProvider> _mapBorderRef;
    int32_t _enemyLifetimeCounter = 0;
    bool _shouldStopEnemySpawning = false;
    // Groups of the active wave already released, by position in the wave.
    std::set<size_t> _processedGroups;
    // Swarms of the active wave already released, by position in the wave.
    std::set<size_t> _processedSwarms;
    EnemySpawnPlacement _placement;
    platform::ObjectRef<platform::GameObject> _bombEffectPrefab;
    std::shared_ptr<LevelState> _levelState;
    EnemyPool _pool;
    bool _ftueInvincibleWave3Mode = false;
    bool _ftueInvincibleWave5Mode = false;
    float _waveStartTime = 0.0f;
    bool _isWaveActive = false;
    ChapterWaveData _activeWaveData;
    std::deque<InstantiatedEnemyData> _pendingSpawns;
    TrialSpawnComposer _trial;
    std::shared_ptr<EnemySpawnConfiguration> _trialConfiguration;
    EnemyValueService _values;
    EnemySpawnRules _rules;
    std::shared_ptr<WitchList> _listOfActiveWitches = std::make_shared<WitchList>();
    std::shared_ptr<WitchManList> _listOfActiveWitchMens = std::make_shared<WitchManList>();
    // The bosses of the waves; it works on this system's wave and enemies.
    std::unique_ptr<EnemyBossStart> _bossStart;
    // Tells a boss flow that its wave was replaced, even by a wave of the same number.
    int32_t _waveGeneration = 0;
    platform::CancellationTokenSource _systemCts;
    bool _disposed = false;
};

}  // namespace quorvex
