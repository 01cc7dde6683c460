#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Assets/AssetBundleLocation.h"

namespace quorvex {

class EnemyBehaviourBase;
class EnemySpawnConfiguration;
class IAssetBundleService;
class ITimingService;

// The enemy templates of one level, one bundle per enemy id in the chapter group, loaded through
// the bundle service and kept until Dispose. Every wait ends with the enemy system's lifetime.
class EnemyTemplateRegistry : public std::enable_shared_from_this<EnemyTemplateRegistry> {
public:
    EnemyTemplateRegistry(std::shared_ptr<IAssetBundleService> assetBundleService,
                          std::shared_ptr<ITimingService> timingService, platform::CancellationToken systemToken);
    ~EnemyTemplateRegistry();
    EnemyTemplateRegistry(const EnemyTemplateRegistry&) = delete;
    EnemyTemplateRegistry& operator=(const EnemyTemplateRegistry&) = delete;

    // An id becomes a bundle name and an asset path: only letters, digits, '_' and '-' pass.
    static bool IsValidEnemyId(const std::string& enemyId);
    static std::string GetEnemyAssetPath(int32_t chapterIndex, const std::string& enemyId);
    // Distinct ids in first-seen order: groups of every wave, then its swarms, then its bosses.
    static std::vector<std::string> GetEnemies(const EnemySpawnConfiguration& configuration);

    // True when nothing was added (already loaded, not local, failed or cancelled).
    platform::Task<bool> TryLoadEnemyAsset(std::string enemyId, int32_t chapterIndex, platform::CancellationToken token);
    platform::Task<> LoadEnemies(const EnemySpawnConfiguration* configuration, int32_t chapterIndex,
                                 platform::CancellationToken token);

    // The template, or null with the error line of a missing id.
    EnemyBehaviourBase* GetTemplate(const std::string& enemyId) const;
    bool IsLoaded(const std::string& enemyId) const { return _loadedEnemies.count(enemyId) != 0; }
    // The template can never load in this level: refused id, bundle missing, failed or not an enemy.
    bool HasFailedToLoad(const std::string& enemyId) const { return _failedEnemies.count(enemyId) != 0; }

    void Dispose();

private:
    void MarkFailed(const std::string& enemyId) { _failedEnemies.insert(enemyId); }

    std::shared_ptr<IAssetBundleService> _assetBundleService;
    std::shared_ptr<ITimingService> _timingService;
    platform::CancellationToken _systemToken;
    std::map<std::string, platform::ObjectRef<EnemyBehaviourBase>> _loadedEnemies;
    std::set<std::string> _failedEnemies;
    std::vector<AssetBundleLocation> _heldBundles;
    bool _disposed = false;
};

}  // namespace quorvex
