/*
 * Spawns the enemies of a level, places them, keeps the list of live ones and moves the wave's
 * timeline along. StartChapterWave stores the wave's data and starts polling loops for groups,
 * swarms and waiting requests, plus the boss start. Due entries become requests that pass through
 * AddMultipleEnemies or AddSingleEnemy into TryAddEnemy, and requests that find no room or no
 * loaded template wait in _pendingSpawns. Enemies report back through the callbacks given in
 * InitializeEnemy, and RemoveEnemy passes a death on to the wave system. The loops share
 * _activeWaveData, _waveStartTime and _isWaveActive. The system must be owned by a shared_ptr,
 * because its coroutines and callbacks use shared_from_this and weak_from_this, and Inject must
 * come before the first wave so that a trial is recognised.
 */
#include "Level/Enemies/System/EnemySystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/compat/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/MagicNumbers.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossBorder.h"
#include "Level/Enemies/Boss/EnemyBossConfiguration.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/EnemyConfiguration.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Enemies/System/BossPlacement.h"
#include "Level/Enemies/System/EnemyBossStart.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "Level/Enemies/System/RangedEnemyConfiguration.h"
#include "Level/Enemies/System/SwarmFormation.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Level/Interfaces/IPlayerCameraSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Scene/QuorvexDamageFlyTextController.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
#include "Shared/Templates/TemplatesAudioNames.h"
#include "UI/IUIRootService.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

constexpr int32_t MaxEnemies = MagicNumbers::MAX_NUMBER_OF_ENEMIES_ON_SCREEN;
// All three polling loops wait this long between passes, so a due group or swarm can come out up
// to one delay late.
constexpr float LoopDelay = MagicNumbers::ENEMY_SPAWN_UPDATE_LOOP_DELAY;
constexpr float BombEffectSeconds = 1.1f;

// The loops normally end by having their Delay cancelled. Wrapping the task first keeps that
// cancellation from reaching Forget as a failure.
void ForgetSuppressed(platform::Task<> task, const char* label) {
    TaskExtensions::Forget(platform::SuppressCancellationThrow(std::move(task)), label);
}

// Gives a callback that outlives the system something its caller can still co_await, with null as
// the answer.
platform::Task<EnemyBehaviourBase*> NoEnemy() { co_return nullptr; }
platform::Task<> Nothing() { co_return; }

bool IsBoss(const EnemyBehaviourBase& enemy) { return enemy.GetEnemyType() == EnemyType::Boss; }

// A swarm member flies at its swarm's speed from its place in the formation.
float PrepareSpeed(EnemyBehaviourBase& enemy, const InstantiatedEnemyData& request, float speed) {
    auto* member = dynamic_cast<EnemyBehaviourSwarm*>(&enemy);
    if (!member) return speed;
    // A swarm speed of zero or less falls back to the base speed: 2.5 stays 2.5, while 0 or -1
    // takes the constant.
    const float swarmSpeed = request.swarmData.swarmSpeed > 0 ? request.swarmData.swarmSpeed
                                                              : static_cast<float>(MagicNumbers::SWARM_ENEMY_BASE_SPEED);
    member->InjectSwarmData(request.swarmAnchorStartPosition, request.swarmLocalOffset, swarmSpeed,
                            request.swarmData.swarmSpawnType);
    return swarmSpeed;
}

// Timeline groups and swarm members are already in the wave's required total.
bool CountsInWaveTotal(const InstantiatedEnemyData& request) {
    // CountIntoWave sets isCountedInWave for requests it adds to the total later on. A request
    // that meets none of the three tests was never added, so dropping it must not be reported as a
    // kill.
    return request.isFromWave || request.isCountedInWave || !request.swarmData.enemyId.empty();
}

// Types without a counter of their own fall through to CurrentEnemyKillCount, so a new enemy type
// still gets counted without a change here.
PlayerStats KillStatFor(EnemyType type) {
    switch (type) {
        case EnemyType::Basic: return PlayerStats::BasicEnemyKillCount;
        case EnemyType::Elite: return PlayerStats::EliteEnemyKillCount;
        case EnemyType::Boss: return PlayerStats::BossEnemyKillCount;
        default: return PlayerStats::CurrentEnemyKillCount;
    }
}

}  // namespace

// The lambdas capture this and touch _registry or _trial only when they are called. That matters
// because the registry is created in the body below, after these members are built, so nothing may
// call them during construction.
EnemySystem::EnemySystem(Dependencies dependencies)
    : _deps(std::move(dependencies)),
      _enemyList(std::make_shared<SpatialList<EnemyBehaviourBase>>(true)),
      _trial([this](int32_t chapterIndex) { return GetChapterSpawnConfig(chapterIndex); },
             [this](const std::string& enemyId, int32_t chapterIndex) {
                 if (enemyId.empty()) return false;
                 // Starts the load without waiting for it. If it finishes at once the second
                 // IsLoaded test sees it; otherwise the answer is false for now, and a later
                 // question about the same id can be answered from the loaded template.
                 if (!_registry->IsLoaded(enemyId)) {
                     ForgetSuppressed(static_cast<platform::Task<>>(
                                          _registry->TryLoadEnemyAsset(enemyId, chapterIndex, {})),
                                      ForgetContexts::EnemySystem10);
                 }
                 if (!_registry->IsLoaded(enemyId)) return false;
                 const EnemyBehaviourBase* enemy = _registry->GetTemplate(enemyId);
                 return enemy && enemy->GetEnemyType() == EnemyType::Elite;
             }),
      _values(EnemyValueService::Dependencies{
          _deps.waveSystem, _deps.dropSystem, _deps.powerupSystem, _deps.bigSkill, _deps.globalData, _deps.baseValues,
          [this](int32_t wave) -> const EnemySpawnConfiguration* { return _trial.GetWaveValues(wave); }}) {
    // The registry gets the system's own token, so the Cancel in Dispose reaches its loads too.
    _registry = std::make_shared<EnemyTemplateRegistry>(_deps.assetBundleService, _deps.timingService, _systemCts.Token());
    _bossStart = std::make_unique<EnemyBossStart>(*this);
    if (_deps.sceneSystem) {
        _enemiesRoot = _deps.sceneSystem->AllocateChildRootNode("Enemies");
        _instantiatedProjectilesRoot = _deps.sceneSystem->AllocateChildRootNode("EnemyProjectiles");
        _damageFlyTextController = _deps.sceneSystem->GetDamageFlyTextController();
    }
    // The controller is only ever switched off here. With no global data, or with the setting
    // enabled, it keeps the state it already has.
    if (auto* controller = _damageFlyTextController.Get();
        controller && _deps.globalData && !_deps.globalData->GetData(0).isDamageFlyTextEnabled)
        controller->SetDamageFlyTextEnabled(false);
    // Without a tuning asset the special enemies take the built-in tuning: a worm eye that never
    // detects the player, or an exploder that never walks, would keep its wave from ending.
    if (!_deps.enemyConfiguration) {
        // The member holds a shared owner of the built-in tuning for as long as the system lives,
        // while _deps and the enemies refer to it through the ObjectRef.
        _builtInEnemyConfiguration = std::make_shared<EnemyConfiguration>();
        _deps.enemyConfiguration = platform::ObjectRef<EnemyConfiguration>(_builtInEnemyConfiguration);
    }
}

EnemySystem::~EnemySystem() { Dispose(); }

void EnemySystem::Dispose() {
    if (_disposed) return;
    // Set before Cancel, so a coroutine resumed by the cancellation already sees it and leaves
    // before touching the registry or the lists. It also makes a second Dispose, such as the one
    // from the destructor, do nothing.
    _disposed = true;
    _systemCts.Cancel();
    _registry->Dispose();
}

platform::Subscription EnemySystem::SubscribeOnWaveAboutToSpawn(Callback handler) {
    return OnWaveAboutToSpawn.Subscribe(std::move(handler));
}
platform::Subscription EnemySystem::SubscribeOnBossAboutToSpawn(Callback handler) {
    return OnBossAboutToSpawn.Subscribe(std::move(handler));
}
platform::Subscription EnemySystem::SubscribeOnBossDefeated(Callback handler) {
    return OnBossDefeated.Subscribe(std::move(handler));
}
platform::Subscription EnemySystem::SubscribeOnSwarmAboutToSpawn(Callback handler) {
    return OnSwarmAboutToSpawn.Subscribe(std::move(handler));
}

// Hands the level state on to _trial and _values as well, so all three work from the same object.
// A null level state is accepted: StartChapterWave then takes the normal chapter waves.
void EnemySystem::Inject(std::shared_ptr<IQuorvexHudScreen> hudScreen, std::shared_ptr<LevelState> levelState) {
    _quorvexHudScreen = std::move(hudScreen);
    _levelState = std::move(levelState);
    _trial.Inject(_levelState);
    _values.Inject(_levelState);
}

int32_t EnemySystem::GetCurrentChapterIndex() const {
    return _deps.currentChapter ? _deps.currentChapter->Invoke({}).currentChapterIndex : 0;
}

// Without a chapter configuration the callers get a default-constructed ChapterData, not an error.
level::ChapterData EnemySystem::GetCurrentChapterData() const {
    level::ChapterData data;
    if (const auto* chapters = _deps.chapterConfiguration.Get())
        chapters->TryGetChapterByZeroBasedIndex(GetCurrentChapterIndex(), data);
    return data;
}

const EnemySpawnConfiguration* EnemySystem::GetChapterSpawnConfig(int32_t chapterIndex) const {
    return TrialSpawnComposer::GetChapterSpawnConfig(_deps.chapterConfiguration.Get(), chapterIndex);
}

float EnemySystem::GetGameplayTime() const { return _deps.freezeService ? _deps.freezeService->GetGameplayTime() : 0.0f; }

int32_t EnemySystem::GetElapsedWaveSeconds() const {
    // Whole seconds, rounded down: a wave started at 12.5 gives 2 at 15.2, so a group set for
    // second 3 is not due before 15.5. TryFastForwardWaveIfEmpty moves _waveStartTime back to make
    // this value jump ahead.
    return platform::Math::TruncateTo<int32_t>(std::floor(GetGameplayTime() - _waveStartTime));
}

platform::ObjectRef<platform::Transform> EnemySystem::GetPlayerTransform() const { return &PlayerTransform(); }

// Throws instead of returning null, so callers can use the reference without a test. They must not
// run before the scene has a player view.
platform::Transform& EnemySystem::PlayerTransform() const {
    PlayerView* view = _deps.sceneSystem ? _deps.sceneSystem->GetPlayerView().Get() : nullptr;
    if (!view) throw platform::InvalidOperationException("[EnemySystem] : PlayerView is null");
    return *view->transform();
}

void EnemySystem::SetLevelBoundaries() {
    _placement.SetLevelBoundaries(GetCurrentChapterData().levelType, _mapBorderRef.Get());
}

platform::Task<> EnemySystem::LoadEnemies(platform::CancellationToken cancellationToken) {
    const int32_t chapterIndex = GetCurrentChapterIndex();
    return _registry->LoadEnemies(GetChapterSpawnConfig(chapterIndex), chapterIndex, std::move(cancellationToken));
}

// --- adding and removing ---

platform::Task<> EnemySystem::AddMultipleEnemies(int32_t numberOfEnemies, InstantiatedEnemyData enemyData,
                                                 bool forceSpawn) {
    // Holds the system alive while the load is awaited. The _disposed test after the await is
    // still needed, because Dispose can run while other owners exist.
    auto self = shared_from_this();
    const int32_t chapterIndex = GetCurrentChapterIndex();
    const int32_t wave = CurrentWave();
    // From here on count replaces numberOfEnemies, so the wave total, the loop and the requests
    // given back all use the same number.
    const int32_t count = EnemySpawnRules::SpawnCount(numberOfEnemies, wave, _ftueInvincibleWave3Mode, _ftueInvincibleWave5Mode);
    // The stop flag is tested before the load and again after it, since spawning can be stopped
    // while the load is pending. What is counted here is then given back below.
    if (!(_shouldStopEnemySpawning && !forceSpawn)) CountIntoWave(enemyData, count);
    (void)co_await _registry->TryLoadEnemyAsset(enemyData.enemyId, chapterIndex, {});
    if (_disposed) co_return;
    if (_shouldStopEnemySpawning && !forceSpawn) {
        // Only requests counted when asked for are given back. Timeline groups are left owed,
        // because RestartEnemySpawning clears _processedGroups and releases them again.
        if (enemyData.isCountedInWave) DropRequests(enemyData, count);
        co_return;
    }
    for (int32_t i = 0; i < count; ++i) {
        EnemyBehaviourBase* added = nullptr;
        const AddOutcome outcome = TryAddEnemy(enemyData, added);
        if (outcome == AddOutcome::Dropped) {
            // TryAddEnemy has already given back the request that was dropped, so only the ones
            // after it remain. With count 5 and a drop at i = 1, one enemy was handled before, one
            // was given back inside, and 5 - 1 - 1 = 3 are given back here.
            DropRequests(enemyData, count - i - 1);
            co_return;
        }
        // A refusal does not end the loop: each refused copy becomes its own queue entry. The
        // copies carry isCountedInWave, so admitting them later does not add them to the total
        // again.
        if (outcome == AddOutcome::Refused) _pendingSpawns.push_back(enemyData);
    }
}

// The result is null when the request was dropped and also when it was queued, so a caller must
// handle null even though the enemy may still appear later from _pendingSpawns.
platform::Task<EnemyBehaviourBase*> EnemySystem::AddSingleEnemy(InstantiatedEnemyData enemyData) {
    auto self = shared_from_this();
    CountIntoWave(enemyData, 1);
    (void)co_await _registry->TryLoadEnemyAsset(enemyData.enemyId, GetCurrentChapterIndex(), {});
    if (_disposed) co_return nullptr;
    EnemyBehaviourBase* added = nullptr;
    const AddOutcome outcome = TryAddEnemy(enemyData, added);
    if (outcome == AddOutcome::Refused) _pendingSpawns.push_back(enemyData);
    co_return added;
}

// The immediate way in: it starts no load and queues nothing, so a refused request is simply lost
// to the caller as null. Wave counting for such a request happens at the end of TryAddEnemy, only
// once the enemy exists.
EnemyBehaviourBase* EnemySystem::AddEnemy(const InstantiatedEnemyData& enemyData) {
    EnemyBehaviourBase* added = nullptr;
    (void)TryAddEnemy(enemyData, added);
    return added;
}

// Counted when asked for, not when added: the enemy that asked (a two-head splitting, a slime
// elite dying) may be the wave's last, and its removal must not complete the wave while its
// spawn still loads or waits for room.
void EnemySystem::CountIntoWave(InstantiatedEnemyData& enemyData, int32_t count) {
    if (!enemyData.shouldAddInWave || count <= 0) return;
    // Swapping the two flags makes the count happen once. TryAddEnemy sees shouldAddInWave cleared
    // and does not add the enemy again, while DropRequests sees isCountedInWave and knows there is
    // something to give back.
    enemyData.shouldAddInWave = false;
    enemyData.isCountedInWave = true;
    if (_deps.waveSystem) _deps.waveSystem->AddEnemyInWave(count);
}

void EnemySystem::DropRequests(const InstantiatedEnemyData& enemyData, int32_t count) {
    if (!CountsInWaveTotal(enemyData) || !_deps.waveSystem) return;
    // A request that will never become an enemy is reported as a kill, or the wave would wait for
    // it without end. With a total of 10 and 2 dropped, 8 real kills plus these 2 reports make up
    // the number.
    for (int32_t i = 0; i < count; ++i) _deps.waveSystem->OnEnemyKilled(_quorvexHudScreen);
    TryFastForwardWaveIfEmpty();
}

// Refused means nothing was changed and the same request may be tried again later. Dropped means
// the request is finished and its one place in the wave has already been given back here, so the
// caller must not report it again. Added is the only outcome that sets added.
EnemySystem::AddOutcome EnemySystem::TryAddEnemy(const InstantiatedEnemyData& enemyData, EnemyBehaviourBase*& added) {
    added = nullptr;
    if (LiveCount() >= MaxEnemies) return AddOutcome::Refused;
    EnemyBehaviourBase* enemyTemplate = _registry->GetTemplate(enemyData.enemyId);
    if (!enemyTemplate) {
        // No template and no recorded failure means the asset may still be loading, so the request
        // is kept. Only a failed load makes it final.
        if (!_registry->HasFailedToLoad(enemyData.enemyId)) return AddOutcome::Refused;
        DropRequests(enemyData, 1);
        return AddOutcome::Dropped;
    }
    const RangedEnemyData* rangedData = nullptr;
    // Checked before an instance is taken or made, so a ranged enemy without projectile data can
    // be dropped with nothing to undo.
    if (dynamic_cast<EnemyBehaviourRange*>(enemyTemplate)) {
        rangedData = EnemySpawnRules::FindRangedData(_deps.rangedEnemyConfiguration.Get(), enemyData.enemyId);
        if (!rangedData) {
            DropRequests(enemyData, 1);
            return AddOutcome::Dropped;
        }
    }

    const level::ChapterData chapterData = GetCurrentChapterData();
    const ElementType element = chapterData.elementType;
    const float speed = platform::Random::Range(0.3f, 0.6f);

    EnemyBehaviourBase* enemy = nullptr;
    // Timeline requests get a new instance each time. Swarm members and enemies asked for by other
    // enemies first look for an inactive one with the same id, which may well have begun as a
    // timeline enemy, since new non-boss copies all enter the pool.
    if (!enemyData.isFromWave) {
        enemy = _pool.FindInactive(enemyData.enemyId);
        if (enemy) {
            // These values hold only until the shared code after placement computes and sets them
            // again, that time with the tutorial buff applied.
            const auto [attack, health] = _values.GetUpdatedEnemyData(chapterData, *enemy, enemyData.enemyId);
            enemy->SetEnemyData(attack, health);
            enemy->ResetForReuse(element);
            enemy->SetElementType(element);
            enemy->gameObject()->SetActive(true);
            // A reused enemy gets a fresh index too. RemoveEnemy finds enemies by index, so a late
            // call meant for its former life must not match the new one.
            enemy->SetEnemyIndex(_enemyLifetimeCounter);
            enemy->SetEnemySpeed(PrepareSpeed(*enemy, enemyData, speed));
        }
    }
    if (!enemy) {
        const bool twoBehaviours = EnemySpawnRules::HasTwoBehaviours(enemyData.enemyId);
        if (twoBehaviours) {
            // Disabled on the template before it is copied, so the copy starts with no behaviour
            // running and SwitchBehaviour decides which one wakes up. Disabling them on the copy
            // instead would let the wrong one start first.
            for (EnemyBehaviourBase* behaviour : enemyTemplate->gameObject()->GetComponents<EnemyBehaviourBase>())
                behaviour->SetEnabled(false);
        }
        platform::GameObject* copy = platform::Instantiate(enemyTemplate->gameObject(), _enemiesRoot.Get());
        const std::string build = _deps.deviceInfo ? _deps.deviceInfo->Invoke({}).appVersion.build : std::string();
        enemy = copy->GetComponent<EnemyBehaviourBase>();
        if (twoBehaviours) {
            if (auto* behaviourSwitch = copy->GetComponent<EnemyBehaviourSwitch>())
                enemy = behaviourSwitch->SwitchBehaviour(_rules.ShouldUseOldBehaviour(build));
            else if (enemy)
                enemy->SetEnabled(true);  // a template with one behaviour has nothing to choose
        }
        if (!enemy) {
            // The copy has not entered the pool or the live list yet, so destroying it leaves no
            // reference behind in either.
            platform::Object::Destroy(copy);
            GameLogger::LogError("[EnemySystem] Enemy ID " + enemyData.enemyId + " has no behaviour to spawn");
            DropRequests(enemyData, 1);
            return AddOutcome::Dropped;
        }
        // RemoveEnemy destroys bosses but only deactivates other enemies, so a boss in the pool
        // would be a reference to a destroyed object.
        if (!IsBoss(*enemyTemplate)) _pool.Add(enemy);
        enemy->SetElementType(element);
        enemy->SetEnemyIndex(_enemyLifetimeCounter);
        enemy->SetEnemyId(enemyData.enemyId);
        enemy->SetEnemySpeed(PrepareSpeed(*enemy, enemyData, speed));
        // Done for new copies only. A reused enemy was matched by id and received the data for
        // that id when it was first made.
        if (auto* ranged = dynamic_cast<EnemyBehaviourRange*>(enemy); ranged && rangedData)
            ranged->Inject(_instantiatedProjectilesRoot.Get(), *rangedData);
    }

    _enemyList->Add(enemy);
    // Swarm members come with a position worked out by the formation. The spawn type is used only
    // for requests without one.
    if (enemyData.shouldForcePrecomputedPosition)
        enemy->transform()->SetPosition(enemyData.precomputedPosition);
    else
        PlaceEnemy(*enemy, enemyData.enemySpawnType);

    const auto [attack, health] = _values.GetUpdatedEnemyData(chapterData, *enemy, enemyData.enemyId);
    const int32_t wave = CurrentWave();
    // Uses the counter before it is advanced, which is the same index the enemy was given above.
    const bool buffed = EnemySpawnRules::IsFtueBuffed(wave, _ftueInvincibleWave3Mode, _ftueInvincibleWave5Mode,
                                                      enemyData.enemyId, _enemyLifetimeCounter);
    enemy->SetFtueBuffed(buffed);
    // The tutorial buff raises attack only: an attack of 5 becomes 5 * 20 = 100, and health stays
    // as computed.
    enemy->SetEnemyData(buffed ? attack * EnemySpawnRules::FtueAttackMultiplier : attack, health);
    InitializeEnemy(*enemy);
    enemy->SetEnemyId(enemyData.enemyId);
    enemy->SetIsFromWave(enemyData.isFromWave);
    enemy->PlaySpawnParticle();
    if (buffed) enemy->SetInvincible(true);
    // Advanced only for an enemy that was really added, so refused and dropped tries leave no gaps
    // in the indices from which IsFtueBuffed picks its enemies.
    ++_enemyLifetimeCounter;
    UpdateListsOfWitches(*enemy, true);
    // Reached with the flag still set only through AddEnemy, since the two awaiting methods clear
    // it in CountIntoWave beforehand.
    if (enemyData.shouldAddInWave && _deps.waveSystem) _deps.waveSystem->AddEnemyInWave(1);
    added = enemy;
    return AddOutcome::Added;
}

void EnemySystem::PlaceEnemy(EnemyBehaviourBase& enemy, EnemySpawnType spawnType) {
    platform::Camera* camera = _deps.cameraSystem ? _deps.cameraSystem->GetCamera().Get() : nullptr;
    // Without a camera the enemy stays where it is, and the player's transform, which throws when
    // missing, is not asked for.
    if (!camera) return;
    const platform::Vector3 player = GetPlayerTransform()->localPosition();
    _placement.SetEnemySpawnPosition(spawnType, *enemy.transform(), GetCurrentChapterData().levelType, *camera,
                                     {player.x, player.y});
}

// Witches and witch men each hold a list of the other kind. A change builds a new list, stores it,
// and hands it to the living members of the other kind; a newcomer also receives the other kind's
// current list. Other enemy types pass through untouched.
void EnemySystem::UpdateListsOfWitches(EnemyBehaviourBase& enemy, bool added) {
    if (auto* witch = dynamic_cast<EnemyBehaviourWitch*>(&enemy)) {
        // A fresh list each time: a witch man's pointing pass keeps the one it started with.
        auto witches = std::make_shared<WitchList>(*_listOfActiveWitches);
        // The witch itself is erased even when it is being added, so a reused one can not appear
        // twice. Entries whose object is gone are cleared out in the same pass.
        std::erase_if(*witches, [witch](const auto& item) { return item.Get() == witch || !item.Get(); });
        if (added) {
            witches->emplace_back(witch);
            witch->UpdateListOfActiveWitchMans(_listOfActiveWitchMens);
        }
        _listOfActiveWitches = witches;
        for (const auto& man : *_listOfActiveWitchMens) {
            if (auto* live = man.Get()) live->UpdateListOfActiveWitches(_listOfActiveWitches);
        }
    } else if (auto* witchMan = dynamic_cast<EnemyBehaviourWitchMan*>(&enemy)) {
        auto men = std::make_shared<WitchManList>(*_listOfActiveWitchMens);
        std::erase_if(*men, [witchMan](const auto& item) { return item.Get() == witchMan || !item.Get(); });
        if (added) {
            men->emplace_back(witchMan);
            witchMan->UpdateListOfActiveWitches(_listOfActiveWitches);
        }
        _listOfActiveWitchMens = men;
        for (const auto& witch : *_listOfActiveWitches) {
            if (auto* live = witch.Get()) live->UpdateListOfActiveWitchMans(_listOfActiveWitchMens);
        }
    }
}

void EnemySystem::InitializeEnemy(EnemyBehaviourBase& enemy) {
    // The callbacks hold a weak pointer, so an enemy does not keep the system alive. Once the
    // system is gone they do nothing or return an empty result, except the player getter, which
    // throws.
    std::weak_ptr<EnemySystem> weak = weak_from_this();
    platform::Camera* camera = _deps.cameraSystem ? _deps.cameraSystem->GetCamera().Get() : nullptr;
    enemy.Initialize(
        [weak]() -> platform::ObjectRef<platform::Transform> {
            auto self = weak.lock();
            if (!self) throw platform::InvalidOperationException("[EnemySystem] : PlayerView is null");
            return self->GetPlayerTransform();
        },
        [weak](int32_t index) {
            if (auto self = weak.lock()) self->RemoveEnemy(index);
        },
        [weak](EnemyBehaviourBase* dying) {
            if (auto self = weak.lock()) self->_values.TryDropLoot(dying);
        },
        [weak](EnemyBehaviourBase* stray) {
            if (auto self = weak.lock()) self->DespawnEnemy(stray);
        },
        [weak](platform::Vector3 position, const std::string& text, bool isCritical) {
            auto self = weak.lock();
            auto* controller = self ? self->_damageFlyTextController.Get() : nullptr;
            return controller ? controller->GetFlyText(position, text, isCritical) : platform::ObjectRef<platform::GameObject>();
        },
        [weak](const std::string& soundId, float pitch, platform::CancellationToken token) {
            auto self = weak.lock();
            if (self && self->_deps.playSound) (void)self->_deps.playSound->Invoke({soundId, 0.0f, pitch, std::move(token)});
        },
        [weak](const std::string& soundId) {
            auto self = weak.lock();
            if (self && self->_deps.stopSound) (void)self->_deps.stopSound->Invoke({soundId});
        },
        camera, _deps.slowDownConfiguration,
        [weak](int32_t count, InstantiatedEnemyData request, bool force) -> platform::Task<> {
            auto self = weak.lock();
            // The caller gets a finished task when the system is gone, so it can co_await the
            // result in both cases.
            return self ? self->AddMultipleEnemies(count, std::move(request), force) : Nothing();
        },
        [weak](InstantiatedEnemyData request) -> platform::Task<EnemyBehaviourBase*> {
            auto self = weak.lock();
            return self ? self->AddSingleEnemy(std::move(request)) : NoEnemy();
        },
        _deps.enemyConfiguration, _systemCts.Token(), _deps.freezeService.get());
}

// An index that matches no live enemy reports no kill and no stat, so a repeated call for the same
// death is not counted twice. The attempt to fast-forward the wave is made either way.
void EnemySystem::RemoveEnemy(int32_t enemyIndex) {
    int32_t position = -1;
    for (int32_t i = 0; i < _enemyList->Count(); ++i) {
        const EnemyBehaviourBase* live = (*_enemyList)[i].Get();
        if (live && live->GetEnemyIndex() == enemyIndex) {
            position = i;
            break;
        }
    }
    if (position >= 0) {
        EnemyBehaviourBase* enemy = (*_enemyList)[position].Get();
        // Read before the enemy is destroyed or deactivated, because the stat at the end still
        // needs it. The introduction below reads from the enemy too and so also comes first.
        const EnemyType type = enemy->GetEnemyType();
        if (_deps.introSystem)
            _deps.introSystem->IntroduceEnemy(enemy->GetEnemyId(), enemy->GetEnemyStyle(), type, enemy->GetElementType());
        if (type == EnemyType::Boss)
            enemy->DestroyEnemy();
        else
            enemy->gameObject()->SetActive(false);
        // Taken out of the list before the kill is reported, so whatever the wave system does in
        // response sees the number of enemies that remain. Reporting first would leave the dead
        // enemy among the live ones.
        _enemyList->RemoveAt(position);
        UpdateListsOfWitches(*enemy, false);
        if (_deps.waveSystem) _deps.waveSystem->OnEnemyKilled(_quorvexHudScreen);
        if (_deps.statsSystem) _deps.statsSystem->IncrementStat(KillStatFor(type), 1);
    }
    TryFastForwardWaveIfEmpty();
}

void EnemySystem::KillAllEnemies(bool alsoKillBoss) {
    ForgetSuppressed(PlayBombEffect(), ForgetContexts::EnemySystem9);
    if (_enemyList->Count() == 0) return;
    // RemoveEnemy shortens the live list, and walking that list directly would skip neighbours.
    // The copy also limits the bomb to enemies that were present when it went off.
    const auto snapshot = _enemyList->ToList();
    for (const auto& item : snapshot) {
        EnemyBehaviourBase* enemy = item.Get();
        if (!enemy || (IsBoss(*enemy) && !alsoKillBoss)) continue;
        RemoveEnemy(enemy->GetEnemyIndex());
    }
}

platform::Task<> EnemySystem::PlayBombEffect() {
    platform::GameObject* prefab = _bombEffectPrefab.Get();
    if (!prefab) co_return;
    platform::Transform* root = _deps.uiRoot ? _deps.uiRoot->GetRootTransform() : nullptr;
    // After the wait only this local reference is used, so the effect can be cleaned up without
    // touching the system. The reference is tested again because something else may have destroyed
    // the object meanwhile.
    platform::ObjectRef<platform::GameObject> effect = platform::Instantiate(prefab, root);
    // The interface root outlives the level: an effect cut short by the level's end goes too.
    (void)co_await platform::SuppressCancellationThrow(platform::Delay(BombEffectSeconds, _systemCts.Token()));
    if (auto* live = effect.Get()) platform::Object::Destroy(live);
}

// Nothing is removed or counted as a kill here: a stray enemy is placed again around the screen
// and keeps its health and its place in the wave. The distance is |dx| + |dy| against 10, so an
// offset of (6, 5) gives 11 and is moved, while (6, 4) gives 10 and stays.
void EnemySystem::DespawnEnemy(EnemyBehaviourBase* enemy) {
    if (!enemy) return;
    const platform::Vector3 at = enemy->transform()->localPosition();
    const platform::Vector3 player = PlayerTransform().localPosition();
    if (EnemySpawnRules::IsStray({at.x, at.y}, {player.x, player.y})) PlaceEnemy(*enemy, EnemySpawnType::CircleAroundScreen);
}

void EnemySystem::FreezeEnemies(float durationSeconds) {
    if (durationSeconds <= 0) return;
    // Works on a copy of the list, as a stun could change it. Each stun runs as its own detached
    // task, and enemies added afterwards are not affected.
    for (const auto& item : _enemyList->ToList()) {
        EnemyBehaviourBase* enemy = item.Get();
        if (enemy && !enemy->IsEnemyDead())
            ForgetSuppressed(enemy->DoEnemyStun(durationSeconds, _systemCts.Token()), ForgetContexts::EnemySystem13);
    }
}

// --- the wave timeline ---

platform::Task<> EnemySystem::StartChapterWave(int32_t waveNumber, platform::CancellationToken cancellationToken) {
    // The returned task is already finished when the caller gets it. It tells nothing about the
    // end of the wave, whose loops run detached.
    const int32_t chapterIndex = GetCurrentChapterIndex();
    platform::ObjectRef<EnemySpawnConfiguration> configuration;
    if (_levelState && _levelState->levelRelatedData && _levelState->levelRelatedData->isTrial) {
        _trialConfiguration = _trial.GetTrialCompositeSpawnConfig();
        configuration = _trialConfiguration;
    } else {
        level::ChapterData data;
        if (const auto* chapters = _deps.chapterConfiguration.Get())
            chapters->TryGetChapterById(chapters->GetChapterIdFromZeroBasedIndex(chapterIndex), data);
        configuration = data.enemySpawnConfiguration;
    }
    const EnemySpawnConfiguration* config = configuration.Get();
    if (!config) return Nothing();
    // The wave system is set up on wave 1, or when it knows of no waves yet, which covers starting
    // directly at a later wave.
    if (_deps.waveSystem && (waveNumber == 1 || _deps.waveSystem->GetTotalWaves() == 0)) {
        std::weak_ptr<EnemySystem> weak = weak_from_this();
        _deps.waveSystem->InitializeChapterWaves(configuration, [weak] {
            auto self = weak.lock();
            return self && self->IsBossFightActive();
        });
    }
    // Wave numbers start at 1 while the vector starts at 0: wave 1 reads chapterWaves[0], and with
    // five waves both 0 and 6 leave the running wave as it was.
    if (waveNumber < 1 || waveNumber > static_cast<int32_t>(config->chapterWaves.size())) return Nothing();
    _activeWaveData = config->chapterWaves[static_cast<size_t>(waveNumber - 1)];
    // The clock and the active flag must be set before the loops start, because a loop's first
    // pass ends at once when the wave is not active and otherwise measures its due times from this
    // moment.
    _waveStartTime = GetGameplayTime();
    _isWaveActive = true;
    ++_waveGeneration;
    if (_deps.waveSystem) _deps.waveSystem->StartWave(waveNumber, _quorvexHudScreen, cancellationToken);
    // These sets hold positions in the lists of _activeWaveData, so they mean nothing for another
    // wave and must be emptied whenever that data is replaced.
    _processedGroups.clear();
    _processedSwarms.clear();
    _pendingSpawns.clear();
    ForgetSuppressed(StartEnemySpawnEventsLoop(cancellationToken), ForgetContexts::EnemySystem7);
    ForgetSuppressed(StartSwarmSpawnLoop(cancellationToken), ForgetContexts::EnemySystem11);
    ForgetSuppressed(StartBossSpawn(cancellationToken), ForgetContexts::EnemySystem12);
    ForgetSuppressed(ProcessPendingSpawnsLoop(cancellationToken), ForgetContexts::EnemySystem11);
    return Nothing();
}

platform::Task<> EnemySystem::StartEnemySpawnEventsLoop(platform::CancellationToken cancellationToken) {
    // The loop keeps the system alive, so letting go of all outside references does not end it. It
    // ends through the tests below or through a cancelled Delay, which is what Dispose brings
    // about.
    auto self = shared_from_this();
    // Either the caller's token or the system's own ends the wait. The source lives in the
    // coroutine's frame for as long as the loop runs.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _systemCts.Token()});
    const platform::CancellationToken token = linked.Token();
    while (true) {
        if (_shouldStopEnemySpawning || token.IsCancellationRequested() || !_isWaveActive) co_return;
        if (!_deps.freezeService) {
            GameLogger::LogError("[EnemySystem] GameplayFreezeService is null in spawn loop");
            co_return;
        }
        // Comes before the delay, so groups set for second 0 appear on the first pass.
        ReleaseDueGroups();
        co_await platform::Delay(LoopDelay, token);
    }
}

void EnemySystem::ReleaseDueGroups() {
    const int32_t elapsed = GetElapsedWaveSeconds();
    for (size_t i = 0; i < _activeWaveData.enemyGroups.size(); ++i) {
        const EnemyGroupData& group = _activeWaveData.enemyGroups[i];
        // The insert runs only once the time has come and fails on later passes, so a group comes
        // out exactly once between clears. A group set for second 5 is skipped at 4 and released
        // at 5, or at 7 if the clock jumped over it.
        if (elapsed < group.spawnTime.seconds || !_processedGroups.insert(i).second) continue;
        const auto& ids = group.enemyIds.Keys();
        const auto& counts = group.enemyIds.Values();
        for (size_t k = 0; k < ids.size(); ++k) {
            InstantiatedEnemyData request;
            request.enemyId = ids[k];
            request.isFromWave = true;
            request.enemySpawnType = group.spawnType;
            // Detached for each id, so a slow load of one enemy does not hold back the others in
            // the group.
            ForgetSuppressed(AddMultipleEnemies(counts[k], std::move(request), false), ForgetContexts::EnemySystem1);
        }
    }
}

platform::Task<> EnemySystem::ProcessPendingSpawnsLoop(platform::CancellationToken cancellationToken) {
    auto self = shared_from_this();
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _systemCts.Token()});
    const platform::CancellationToken token = linked.Token();
    while (true) {
        if (_shouldStopEnemySpawning || token.IsCancellationRequested() || !_isWaveActive) co_return;
        AdmitPendingSpawns();
        co_await platform::Delay(LoopDelay, token);
    }
}

void EnemySystem::AdmitPendingSpawns() {
    // Only the free places are filled: with room for 2 and three ready requests, two are admitted
    // and the third waits for a later pass.
    int32_t room = MaxEnemies - LiveCount();
    while (room > 0 && !_pendingSpawns.empty()) {
        const InstantiatedEnemyData& head = _pendingSpawns.front();
        if (_registry->HasFailedToLoad(head.enemyId)) {
            DropFailedPendingSpawns(head.enemyId);
            continue;
        }
        EnemyBehaviourBase* added = nullptr;
        // Requests are admitted strictly in order. When the head can not be added yet the pass
        // ends, even if a later one is ready, and the head stays in place for the next try.
        if (TryAddEnemy(head, added) == AddOutcome::Refused) return;
        _pendingSpawns.pop_front();
        // A dropped request leaves the queue but takes up no place on screen, so the room is
        // unchanged.
        if (added) --room;
    }
}

void EnemySystem::DropFailedPendingSpawns(const std::string& enemyId) {
    std::vector<InstantiatedEnemyData> dropped;
    std::erase_if(_pendingSpawns, [&](const InstantiatedEnemyData& request) {
        if (request.enemyId != enemyId) return false;
        dropped.push_back(request);
        return true;
    });
    GameLogger::LogError("[EnemySystem] Enemy ID " + enemyId + " can not be loaded: dropped " +
                         std::to_string(dropped.size()) + " pending spawns");
    for (const InstantiatedEnemyData& request : dropped) DropRequests(request, 1);
}

void EnemySystem::TryFastForwardWaveIfEmpty() {
    // Only an empty field lets the clock jump. While one enemy lives, the timeline runs at its
    // normal pace.
    if (!_isWaveActive || _enemyList->Count() > 0) return;
    const int32_t elapsed = GetElapsedWaveSeconds();
    int32_t next = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < _activeWaveData.enemyGroups.size(); ++i) {
        const int32_t t = _activeWaveData.enemyGroups[i].spawnTime.seconds;
        // Groups already due need no jump, since the next pass of the loop releases them. Only
        // unreleased groups still ahead compete for the earliest time, together with the bosses
        // below.
        if (!_processedGroups.count(i) && t > elapsed) next = std::min(next, t);
    }
    for (const BossSpawnData& boss : _activeWaveData.bossSpawnList) {
        if (boss.spawnTime.seconds > elapsed) next = std::min(next, boss.spawnTime.seconds);
    }
    if (next == std::numeric_limits<int32_t>::max()) return;
    // Moves the start back so that the elapsed time equals the next spawn time. With a start of
    // 100, a time of 108 and the next group at 20, the start becomes 88 and the elapsed time goes
    // from 8 to 20. The loops then release the group by their usual test.
    _waveStartTime = GetGameplayTime() - static_cast<float>(next);
}

void EnemySystem::RestartEnemySpawning(platform::CancellationToken cancellationToken) {
    // Cleared before the loops start, as they would otherwise end on their first test. The wave's
    // clock is not reset, so groups whose time has passed come out again on the first pass.
    _shouldStopEnemySpawning = false;
    _processedGroups.clear();
    _processedSwarms.clear();
    // Released groups come again; requests counted when asked for would be owed for ever.
    for (const InstantiatedEnemyData& request : _pendingSpawns) {
        if (request.isCountedInWave) DropRequests(request, 1);
    }
    _pendingSpawns.clear();
    ForgetSuppressed(StartEnemySpawnEventsLoop(cancellationToken), ForgetContexts::EnemySystem8);
    ForgetSuppressed(StartSwarmSpawnLoop(cancellationToken), ForgetContexts::EnemySystem11);
    ForgetSuppressed(ProcessPendingSpawnsLoop(cancellationToken), ForgetContexts::EnemySystem11);
}

void EnemySystem::CompleteCurrentWave() {
    if (!_deps.waveSystem) {
        _isWaveActive = false;
        return;
    }
    const int32_t before = _deps.waveSystem->GetCurrentWave();
    const int32_t total = _deps.waveSystem->GetTotalWaves();
    _isWaveActive = false;
    _deps.waveSystem->CompleteCurrentWave();
    const int32_t after = _deps.waveSystem->GetCurrentWave();
    // The next wave starts only if the wave system really moved on and has such a wave: with five
    // in total, 4 to 5 starts wave 5, while 5 to 5 or 5 to 6 starts nothing. No caller token is
    // passed, so cancelling those loops is left to the system's own token.
    if (before < after && after <= total) ForgetSuppressed(StartChapterWave(after, {}), ForgetContexts::EnemySystem7);
}

bool EnemySystem::IsWaveComplete() { return _deps.waveSystem && _deps.waveSystem->IsWaveComplete(); }

int32_t EnemySystem::CurrentWave() const { return _deps.waveSystem ? _deps.waveSystem->GetCurrentWave() : 0; }

platform::Task<> EnemySystem::StartSwarmSpawnLoop(platform::CancellationToken cancellationToken) {
    auto self = shared_from_this();
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _systemCts.Token()});
    const platform::CancellationToken token = linked.Token();
    while (true) {
        if (_shouldStopEnemySpawning || token.IsCancellationRequested() || !_isWaveActive) co_return;
        ReleaseDueSwarms();
        co_await platform::Delay(LoopDelay, token);
    }
}

void EnemySystem::ReleaseDueSwarms() {
    const int32_t elapsed = GetElapsedWaveSeconds();
    for (size_t i = 0; i < _activeWaveData.swarmSpawnList.size(); ++i) {
        const SwarmSpawnData& swarm = _activeWaveData.swarmSpawnList[i];
        if (elapsed < swarm.spawnTime.seconds || !_processedSwarms.insert(i).second) continue;
        ForgetSuppressed(SpawnSwarm(swarm), ForgetContexts::EnemySystem3);
    }
}

platform::Vector3 EnemySystem::GetSwarmSpawnPosition(SwarmSpawnType side) const {
    platform::Camera* camera = _deps.cameraSystem ? _deps.cameraSystem->GetCamera().Get() : nullptr;
    if (!camera) return platform::Vector3::zero();
    // The orthographic size is half the visible height: a size of 5 with an aspect of 1.5 gives a
    // view 10 high and 15 wide.
    const float height = 2 * camera->orthographicSize;
    return SwarmFormation::GetSwarmSpawnPosition(side, camera->transform()->position(), height * camera->aspect(),
                                                 height, SwarmFormation::SpawnOffset);
}

// Takes the swarm by value, because the coroutine can still be adding members after
// _activeWaveData has been replaced by another wave's data. Members are awaited one after another,
// so they are added in the order of the formation.
platform::Task<> EnemySystem::SpawnSwarm(SwarmSpawnData swarmData) {
    auto self = shared_from_this();
    if (_shouldStopEnemySpawning) co_return;
    const int32_t wave = CurrentWave();
    const int32_t n = EnemySpawnRules::SpawnCount(swarmData.swarmSize, wave, _ftueInvincibleWave3Mode,
                                                  _ftueInvincibleWave5Mode);
    const platform::Vector3 base = GetSwarmSpawnPosition(swarmData.swarmSpawnType);
    const std::vector<platform::Vector3> positions = SwarmFormation::CalculatePositions(
        base, swarmData.swarmSpacing, n, [](float min, float max) { return platform::Random::Range(min, max); });
    for (const platform::Vector3& position : positions) {
        if (_disposed) co_return;
        InstantiatedEnemyData request;
        request.enemyId = swarmData.enemyId;
        // Left false so that members can reuse pooled enemies. Their place in the wave's total is
        // recognised by the id in swarmData instead.
        request.isFromWave = false;
        request.enemySpawnType = EnemySpawnType::CircleAroundScreen;
        request.swarmData = swarmData;
        request.shouldForcePrecomputedPosition = true;
        request.precomputedPosition = position;
        request.swarmAnchorStartPosition = base;
        // The anchor is shared by the whole swarm, and each member keeps its distance from it: a
        // base of (10, 0) and a position of (11, 2) give the offset (1, 2). PrepareSpeed passes
        // both on to the member.
        request.swarmLocalOffset = position - base;
        request.shouldAddInWave = false;
        (void)co_await AddSingleEnemy(std::move(request));
    }
}

platform::Task<> EnemySystem::StartBossSpawn(platform::CancellationToken cancellationToken) {
    return _bossStart->Start(std::move(cancellationToken));
}

bool EnemySystem::IsBossFightActive() { return _bossStart->IsBossFightActive(); }

}  // namespace quorvex
