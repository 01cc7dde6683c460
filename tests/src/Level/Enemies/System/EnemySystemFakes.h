#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

#include "../../Run/Player/PlayerFakes.h"
#include "AssetManagement/BundleProviders.h"
#include "DataSource/IDataSource.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Scene/PlayerView.h"
#include "Messages/PlayerState/Evolve.h"
#include "support/FakeLevelScene.h"
#include "support/FakePlayerDropSystem.h"

namespace enemysys_test {

using namespace quorvex;

using FakeScene = fakes::LevelScene;

// Reports a wave number that a test sets and ignores every event. It counts no kills and never
// reports a wave as complete, so it does not suit tests of wave progress.
class FakeWaveSystem : public IWaveSystem {
public:
    void InitializeChapterWaves(platform::ObjectRef<EnemySpawnConfiguration>, BossFightQuery) override {}
    int32_t GetCurrentWave() override { return currentWave; }
    int32_t GetTotalWaves() override { return 0; }
    int32_t GetCurrentWaveEnemiesKilled() override { return 0; }
    int32_t GetCurrentWaveTotalEnemies() override { return 0; }
    float GetCurrentWaveProgress() override { return 0; }
    bool IsCurrentWaveUnrewardable() override { return false; }
    bool IsWaveUnrewardable(int32_t) override { return false; }
    bool IsBossWave() override { return false; }
    bool IsWaveComplete() override { return false; }
    void StartWave(int32_t, std::shared_ptr<IQuorvexHudScreen>, platform::CancellationToken) override {}
    void CompleteCurrentWave() override {}
    void OnEnemyKilled(std::shared_ptr<IQuorvexHudScreen>) override {}
    void ResetWaveProgress(std::shared_ptr<IQuorvexHudScreen>) override {}
    void AddEnemyInWave(int32_t) override {}
    void SetFtueInvincibilityModeWave3(bool) override {}
    void SetFtueInvincibilityModeWave5(bool) override {}
    void Dispose() override {}

    // Starts at 1, and StartWave does not change it; a test that needs another wave must write it
    // here.
    int32_t currentWave = 1;
};

class LevelUpRecorder : public playerfakes::FakePowerupSystem {
public:
    LevelUpRecorder() : FakePowerupSystem(std::make_shared<std::vector<std::string>>()) {}
    // Keeps the ids in call order, duplicates included, and does not pass the call on to the base
    // class.
    void LevelUpPowerup(PowerupId id) override { raised.push_back(id); }
    std::vector<PowerupId> raised;
};

class FakeBigSkill : public platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                       PlayerStateGetCurrentEvolveUnlockedBigSkillResponse> {
public:
    explicit FakeBigSkill(int32_t skill) : skill(skill) {}
    PlayerStateGetCurrentEvolveUnlockedBigSkillResponse Invoke(
        const PlayerStateGetCurrentEvolveUnlockedBigSkillRequest&) override {
        return {skill};
    }
    // Read at each request, so a test can change the answer after the handler is created.
    int32_t skill;
};

// Claims the listed bundles are on the device but can never read them.
class BrokenCache final : public IAssetBundleCache {
public:
    // Matched by bundle name alone; the rest of the location plays no part.
    std::set<std::string> names;
    bool IsAvailable(const AssetBundleLocation& location) override { return names.count(location.bundleName) != 0; }
    platform::Task<platform::ObjectRef<platform::AssetBundle>> GetAssetBundle(const AssetBundleLocation&, platform::CancellationToken) override {
        // Thrown by the call itself, before a task exists, so the caller meets the exception
        // without awaiting anything.
        throw platform::IOException("unreadable");
    }
    void CacheBundle(const AssetBundleLocation&, const std::vector<uint8_t>&) override {}
    // Clearing leaves the names untouched, so a listed bundle still counts as available after the
    // caller has discarded it.
    void ClearCachedBundle(const AssetBundleLocation&) override {}
};

// Acts as a device without a connection: no bundle is available, a fetch throws at once, and a
// foreground preload returns a null status that callers must be ready for.
class NoRemote final : public IAssetBundleRemote {
public:
    bool IsAvailable(const AssetBundleLocation&) override { return false; }
    platform::Task<platform::ObjectRef<platform::AssetBundle>> GetAssetBundle(const AssetBundleLocation&, platform::CancellationToken) override {
        throw platform::IOException("offline");
    }
    void Preload(const AssetBundleLocation&) override {}
    std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation&, bool) override { return nullptr; }
    DownloadQueues GetDownloadQueues() const override { return {empty, empty, empty}; }
    // Nothing is ever queued, so all three download queues are made from this one list.
    DownloadList empty;
};

}  // namespace enemysys_test
