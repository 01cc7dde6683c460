/*
 * Loads the enemy templates a level needs and holds their bundles until Dispose. A spawn
 * configuration is flattened into distinct ids, which are loaded one after another. Each id ends
 * in the loaded map, with its bundle location recorded, or in the failed set, or in neither when
 * the load was cancelled or the registry disposed. GetTemplate only reads the loaded map, so an id
 * has to finish loading before it is asked for. The disposed flag makes a load that is still
 * waiting give its bundle back instead of recording it.
 */
#include "Level/Enemies/System/EnemyTemplateRegistry.h"

#include <algorithm>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/scene/GameObject.h"

#include "AssetManagement/IAssetBundleService.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Profiling/ITimingService.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr const char* TimingCategory = "EnemySystem";

// The linear search keeps the ids in first-seen order, which a sorted set would lose: adding a, b,
// a leaves a, b.
void AddDistinct(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Ends the timing sample on every way out of the block, including a cancellation thrown from the
// awaited load. The sample is null when there is no timing service.
struct SampleScope {
    std::shared_ptr<ITimingSample> sample;
    ~SampleScope() {
        if (sample) sample->Dispose();
    }
};

}  // namespace

EnemyTemplateRegistry::EnemyTemplateRegistry(std::shared_ptr<IAssetBundleService> assetBundleService,
                                             std::shared_ptr<ITimingService> timingService,
                                             platform::CancellationToken systemToken)
    : _assetBundleService(std::move(assetBundleService)),
      _timingService(std::move(timingService)),
      _systemToken(std::move(systemToken)) {}

// Dispose returns at once on a second call, so an explicit Dispose followed by destruction frees
// each bundle once.
EnemyTemplateRegistry::~EnemyTemplateRegistry() { Dispose(); }

bool EnemyTemplateRegistry::IsValidEnemyId(const std::string& enemyId) {
    // all_of is true for an empty range, so the empty id has to be refused separately.
    if (enemyId.empty()) return false;
    return std::all_of(enemyId.begin(), enemyId.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// The chapter index plays no part in the path: "wolf" gives "Assets/Export/Enemies/wolf.prefab" in
// every chapter.
std::string EnemyTemplateRegistry::GetEnemyAssetPath(int32_t, const std::string& enemyId) {
    return "Assets/Export/Enemies/" + enemyId + ".prefab";
}

std::vector<std::string> EnemyTemplateRegistry::GetEnemies(const EnemySpawnConfiguration& configuration) {
    std::vector<std::string> ids;
    for (const ChapterWaveData& wave : configuration.chapterWaves) {
        for (const EnemyGroupData& group : wave.enemyGroups) {
            for (const std::string& id : group.enemyIds.Keys()) AddDistinct(ids, id);
        }
        for (const SwarmSpawnData& swarm : wave.swarmSpawnList) AddDistinct(ids, swarm.enemyId);
        for (const BossSpawnData& boss : wave.bossSpawnList) AddDistinct(ids, boss.bossId);
    }
    return ids;
}

platform::Task<bool> EnemyTemplateRegistry::TryLoadEnemyAsset(std::string enemyId, int32_t chapterIndex,
                                                               platform::CancellationToken token) {
    // Keeps the registry alive across the waits below, even if its owner lets go of it meanwhile.
    // The object must therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    if (_disposed) co_return true;
    if (IsLoaded(enemyId)) co_return false;
    // A failed id is not tried again, so repeated requests for it cost no further load.
    if (HasFailedToLoad(enemyId)) co_return true;
    if (!IsValidEnemyId(enemyId)) {
        MarkFailed(enemyId);
        co_return true;
    }
    const AssetBundleLocation location{enemyId, AssetLocationGroup::ChapterAssets};
    if (!_assetBundleService->IsAvailableLocally(location)) {
        MarkFailed(enemyId);
        co_return true;
    }

    // Either token ends the load: the caller's, or the one that lives as long as the enemy system.
    platform::CancellationTokenSource linked = platform::CancellationTokenSource::CreateLinkedTokenSource({token, _systemToken});
    const platform::CancellationToken loadToken = linked.Token();
    Result<platform::ObjectRef<platform::AssetBundle>> loaded;
    try {
        SampleScope sample{_timingService ? _timingService->Trace(TimingCategory, "Load enemy with ID: " + enemyId) : nullptr};
        loaded = co_await _assetBundleService->LoadBundle(location, loadToken);
    } catch (const platform::OperationCanceledException&) {
        // A cancelled load is not marked as failed, so a later request may try the id again.
        co_return true;
    }
    // The bundle may arrive after cancellation or Dispose. It is not in the held list yet, so it
    // has to be freed here. Checking this before the result also keeps a cancelled load out of the
    // failed set.
    if (loadToken.IsCancellationRequested() || _disposed) {
        _assetBundleService->FreeBundle(location);
        co_return true;
    }
    if (!loaded.IsSuccess()) {
        _assetBundleService->FreeBundle(location);
        GameLogger::LogInformation("[EnemySystem] Failed loading " + enemyId);
        MarkFailed(enemyId);
        co_return true;
    }

    platform::ObjectRef<platform::GameObject> templateObject;
    {
        SampleScope sample{_timingService ? _timingService->Trace(TimingCategory, "Load enemy asset from bundle: " + enemyId)
                                          : nullptr};
        templateObject = co_await loaded.value->LoadAssetAsync<platform::GameObject>(GetEnemyAssetPath(chapterIndex, enemyId));
    }
    // The asset load takes no token, so cancellation during that wait only shows here.
    if (loadToken.IsCancellationRequested() || _disposed) {
        _assetBundleService->FreeBundle(location);
        co_return true;
    }
    // A missing prefab and a prefab without an enemy component both give null and end the same
    // way.
    EnemyBehaviourBase* enemy = templateObject ? templateObject->GetComponent<EnemyBehaviourBase>() : nullptr;
    if (!enemy) {
        _assetBundleService->FreeBundle(location);
        MarkFailed(enemyId);
        co_return false;
    }
    // Another request may have loaded the same id while this one waited.
    if (_loadedEnemies.count(enemyId)) {
        // The first load has already recorded its location, so this one is given back and Dispose
        // frees one per loaded id.
        _assetBundleService->FreeBundle(location);
    } else {
        _loadedEnemies.emplace(enemyId, platform::ObjectRef<EnemyBehaviourBase>(enemy));
        _heldBundles.push_back(location);
    }
    co_return false;
}

platform::Task<> EnemyTemplateRegistry::LoadEnemies(const EnemySpawnConfiguration* configuration, int32_t chapterIndex,
                                                    platform::CancellationToken token) {
    auto self = shared_from_this();
    if (!configuration) co_return;
    // The ids are copied out first, so the configuration is not read again once the loads begin to
    // wait.
    const std::vector<std::string> ids = GetEnemies(*configuration);
    // The result is ignored on purpose: one id that fails does not keep the rest from loading.
    for (const std::string& id : ids) {
        (void)co_await TryLoadEnemyAsset(id, chapterIndex, token);
        if (token.IsCancellationRequested() || _systemToken.IsCancellationRequested()) co_return;
    }
}

EnemyBehaviourBase* EnemyTemplateRegistry::GetTemplate(const std::string& enemyId) const {
    auto it = _loadedEnemies.find(enemyId);
    // An entry whose reference yields null is treated and logged like an id that was never loaded.
    EnemyBehaviourBase* enemy = it == _loadedEnemies.end() ? nullptr : it->second.Get();
    if (!enemy) GameLogger::LogError("[EnemySystem] Enemy ID " + enemyId + " not found in loaded enemies!");
    return enemy;
}

void EnemyTemplateRegistry::Dispose() {
    if (_disposed) return;
    // Set before anything is released, so a load that resumes later sees it and adds nothing to
    // the cleared containers.
    _disposed = true;
    _loadedEnemies.clear();
    for (const AssetBundleLocation& location : _heldBundles) _assetBundleService->FreeBundle(location);
    _heldBundles.clear();
}

}  // namespace quorvex
