/*
 * Declares the wave counter behind the IWaveSystem interface. Callers initialize it with a
 * chapter's configuration, then start, feed and complete waves in turn, while the getters expose
 * the running state. All counters live in this object, and the configuration is only read.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"

#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Messages/App/Localization.h"

namespace quorvex {

// Keeps the level's wave number, counts the current wave's kills against its total and drives
// the display's wave label and bar. It spawns nothing: the enemy system starts waves and reports
// kills.
class WaveSystem : public IWaveSystem {
public:
    using LocalizationHandler = std::shared_ptr<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>;

    // The handler is called without a null check when a wave starts with a HUD, so it must be set
    // by then.
    explicit WaveSystem(LocalizationHandler localizationHandler);

    // Rewinds to wave 1 with no active wave, but leaves both tutorial modes as they were.
    void InitializeChapterWaves(platform::ObjectRef<EnemySpawnConfiguration> configuration,
                                BossFightQuery isBossFightActive) override;
    int32_t GetCurrentWave() override { return _currentWaveNumber; }
    int32_t GetTotalWaves() override { return _totalWaves; }
    int32_t GetCurrentWaveEnemiesKilled() override { return _currentWaveEnemiesKilled; }
    int32_t GetCurrentWaveTotalEnemies() override { return _currentWaveTotalEnemies; }
    float GetCurrentWaveProgress() override;
    bool IsCurrentWaveUnrewardable() override { return _currentWaveUnrewardable; }
    bool IsWaveUnrewardable(int32_t waveNumber) override;
    bool IsBossWave() override;
    bool IsWaveComplete() override;
    void StartWave(int32_t waveNumber, std::shared_ptr<IQuorvexHudScreen> hudScreen,
                   platform::CancellationToken cancellationToken) override;
    void CompleteCurrentWave() override;
    void OnEnemyKilled(std::shared_ptr<IQuorvexHudScreen> hudScreen) override;
    void ResetWaveProgress(std::shared_ptr<IQuorvexHudScreen> hudScreen) override;
    // Raises the total during a wave, for enemies beyond the configured ones. Call it after
    // StartWave, which overwrites the total.
    void AddEnemyInWave(int32_t numberOfEnemies) override { _currentWaveTotalEnemies += numberOfEnemies; }
    // Both tutorial modes take effect when StartWave computes the total, so switching one during a
    // wave does not change that wave's count.
    void SetFtueInvincibilityModeWave3(bool enabled) override { _ftueInvincibleWave3Mode = enabled; }
    void SetFtueInvincibilityModeWave5(bool enabled) override { _ftueInvincibleWave5Mode = enabled; }
    void Dispose() override {}

    // Gives the configured total only; enemies reported through AddEnemyInWave are not part of it.
    int32_t CalculateTotalEnemiesInWave(const ChapterWaveData& wave) const;

private:
    // The wave of that number, or null when there is none.
    const ChapterWaveData* FindWave(int32_t waveNumber) const;
    void MoveProgressBar(IQuorvexHudScreen& hudScreen, const char* context);

    LocalizationHandler _localizationHandler;
    platform::ObjectRef<EnemySpawnConfiguration> _enemySpawnConfig;
    // One-based once initialized; 0 means that no chapter has been set up yet.
    int32_t _currentWaveNumber = 0;
    int32_t _totalWaves = 0;
    int32_t _currentWaveEnemiesKilled = 0;
    int32_t _currentWaveTotalEnemies = 0;
    bool _currentWaveUnrewardable = false;
    // Kills count only while a wave is active.
    bool _isWaveActive = false;
    platform::CancellationToken _hudCancellationToken;
    BossFightQuery _isBossFightActive;
    bool _ftueInvincibleWave3Mode = false;
    bool _ftueInvincibleWave5Mode = false;
};

}  // namespace quorvex
