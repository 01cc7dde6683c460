#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class EnemySpawnConfiguration;

class IWaveSystem {
public:
    using BossFightQuery = std::function<bool()>;

    virtual ~IWaveSystem() = default;
    virtual void InitializeChapterWaves(platform::ObjectRef<EnemySpawnConfiguration> configuration,
                                        BossFightQuery isBossFightActive) = 0;
    // The wave being played. This is the level's one live wave count: the enemy system starts a
    // wave here (StartWave) and everything else asks; a saved level keeps only the wave it resumes at.
    virtual int32_t GetCurrentWave() = 0;
    virtual int32_t GetTotalWaves() = 0;
    virtual int32_t GetCurrentWaveEnemiesKilled() = 0;
    virtual int32_t GetCurrentWaveTotalEnemies() = 0;
    virtual float GetCurrentWaveProgress() = 0;
    virtual bool IsCurrentWaveUnrewardable() = 0;
    virtual bool IsWaveUnrewardable(int32_t waveNumber) = 0;
    virtual bool IsBossWave() = 0;
    virtual bool IsWaveComplete() = 0;
    virtual void StartWave(int32_t waveNumber, std::shared_ptr<IQuorvexHudScreen> hudScreen,
                           platform::CancellationToken cancellationToken) = 0;
    virtual void CompleteCurrentWave() = 0;
    virtual void OnEnemyKilled(std::shared_ptr<IQuorvexHudScreen> hudScreen) = 0;
    virtual void ResetWaveProgress(std::shared_ptr<IQuorvexHudScreen> hudScreen) = 0;
    virtual void AddEnemyInWave(int32_t numberOfEnemies) = 0;
    virtual void SetFtueInvincibilityModeWave3(bool enabled) = 0;
    virtual void SetFtueInvincibilityModeWave5(bool enabled) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
