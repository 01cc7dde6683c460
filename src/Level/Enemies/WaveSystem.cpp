/*
 * Tracks one wave at a time as a pair of numbers, kills and total, and mirrors them on the HUD.
 * Initialization installs the configuration and resets the counters. StartWave then computes the
 * total and opens the wave for kills, each kill moves the bar, and CompleteCurrentWave closes the
 * wave and steps the number on. The HUD is passed in by the caller and may be null, in which case
 * counting goes on without display.
 */
#include "Level/Enemies/WaveSystem.h"

#include <utility>

#include "platform/tasks/SuppressCancellationThrow.h"

#include "Constants/ForgetContexts.h"
#include "Constants/LocXKeys.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

WaveSystem::WaveSystem(LocalizationHandler localizationHandler) : _localizationHandler(std::move(localizationHandler)) {}

void WaveSystem::InitializeChapterWaves(platform::ObjectRef<EnemySpawnConfiguration> configuration,
                                        BossFightQuery isBossFightActive) {
    _enemySpawnConfig = std::move(configuration);
    _isBossFightActive = std::move(isBossFightActive);
    _currentWaveNumber = 1;
    // The asset always holds a list; a chapter without waves still counts one.
    const auto* config = _enemySpawnConfig.Get();
    _totalWaves = config && !config->chapterWaves.empty() ? static_cast<int32_t>(config->chapterWaves.size()) : 1;
    _currentWaveEnemiesKilled = 0;
    _currentWaveTotalEnemies = 0;
    _currentWaveUnrewardable = false;
    _isWaveActive = false;
}

float WaveSystem::GetCurrentWaveProgress() {
    // Avoids dividing by zero before a wave starts or when it has no enemies.
    if (_currentWaveTotalEnemies == 0) return 0;
    return static_cast<float>(_currentWaveEnemiesKilled) / static_cast<float>(_currentWaveTotalEnemies);
}

const ChapterWaveData* WaveSystem::FindWave(int32_t waveNumber) const {
    const auto* config = _enemySpawnConfig.Get();
    if (!config || waveNumber < 1 || waveNumber > static_cast<int32_t>(config->chapterWaves.size())) return nullptr;
    // Wave numbers are one-based, so wave 1 is index 0. The pointer refers into the configuration
    // and must not be kept past a new initialization.
    return &config->chapterWaves[static_cast<size_t>(waveNumber - 1)];
}

bool WaveSystem::IsWaveUnrewardable(int32_t waveNumber) {
    const auto* wave = FindWave(waveNumber);
    return wave && wave->unrewardableWave;
}

bool WaveSystem::IsBossWave() {
    const auto* wave = FindWave(_currentWaveNumber);
    return wave && !wave->bossSpawnList.empty();
}

bool WaveSystem::IsWaveComplete() {
    // A total of zero never counts as complete, although 0 kills of 0 would otherwise pass. A
    // running boss fight also holds the wave open, even after the last counted kill.
    return _currentWaveEnemiesKilled >= _currentWaveTotalEnemies && _currentWaveTotalEnemies >= 1 &&
           !(_isBossFightActive && _isBossFightActive());
}

int32_t WaveSystem::CalculateTotalEnemiesInWave(const ChapterWaveData& wave) const {
    // Reads the current wave number, not one tied to the argument, so the number must be set
    // before this is called, as StartWave does.
    const bool tutorialWave = (_ftueInvincibleWave3Mode && _currentWaveNumber == 3) ||
                              (_ftueInvincibleWave5Mode && _currentWaveNumber == 5);
    const int32_t multiplier = tutorialWave ? 3 : 1;
    int32_t total = 0;
    for (const auto& group : wave.enemyGroups) {
        for (int32_t count : group.enemyIds.Values()) total += multiplier * count;
    }
    for (const auto& swarm : wave.swarmSpawnList) total += multiplier * swarm.swarmSize;
    // Bosses are left out of the tutorial multiplier. Groups of 4 and 6 with a swarm of 5 and one
    // boss total 3 * 15 + 1 = 46 in a tutorial wave, and 16 otherwise.
    return total + static_cast<int32_t>(wave.bossSpawnList.size());
}

void WaveSystem::StartWave(int32_t waveNumber, std::shared_ptr<IQuorvexHudScreen> hudScreen,
                           platform::CancellationToken cancellationToken) {
    // Kept because later kills and resets start bar animations under the same token.
    _hudCancellationToken = std::move(cancellationToken);
    _currentWaveNumber = waveNumber;
    _currentWaveEnemiesKilled = 0;
    _isWaveActive = true;
    if (const auto* wave = FindWave(waveNumber)) {
        _currentWaveTotalEnemies = CalculateTotalEnemiesInWave(*wave);
        _currentWaveUnrewardable = wave->unrewardableWave;
    } else {
        _currentWaveTotalEnemies = 0;
        _currentWaveUnrewardable = false;
    }
    // A run whose level never got its HUD still counts its waves.
    if (!hudScreen) return;
    const std::string wavesText =
        _localizationHandler->Invoke(LocalizedStringRequest(LocXKeys::QUORVEX_WAVES_TEXT)).localizedText;
    hudScreen->SetWaveText(wavesText, _currentWaveNumber, _totalWaves);
    if (auto bar = hudScreen->GetWaveProgressBar(); bar && _currentWaveUnrewardable) bar->SetAnimationToZero(1);
}

void WaveSystem::CompleteCurrentWave() {
    if (_currentWaveTotalEnemies > 0 && _currentWaveEnemiesKilled < _currentWaveTotalEnemies) {
        // Raises the kills to the total so that progress reads 1 when a wave is ended early.
        _currentWaveEnemiesKilled = _currentWaveTotalEnemies;
    }
    _isWaveActive = false;
    // The last wave keeps its number. For earlier ones the number already names the next wave,
    // while the kill counts still belong to the finished one until StartWave.
    if (_currentWaveNumber < _totalWaves) ++_currentWaveNumber;
}

void WaveSystem::OnEnemyKilled(std::shared_ptr<IQuorvexHudScreen> hudScreen) {
    if (!_isWaveActive) return;
    ++_currentWaveEnemiesKilled;
    // An unrewardable wave still counts its kills, since completion depends on them, but its bar
    // does not move.
    if (!hudScreen || _currentWaveUnrewardable) return;
    MoveProgressBar(*hudScreen, ForgetContexts::WaveSystem1);
}

void WaveSystem::ResetWaveProgress(std::shared_ptr<IQuorvexHudScreen> hudScreen) {
    _currentWaveEnemiesKilled = 0;
    if (hudScreen) MoveProgressBar(*hudScreen, ForgetContexts::WaveSystem2);
}

void WaveSystem::MoveProgressBar(IQuorvexHudScreen& hudScreen, const char* context) {
    const auto bar = hudScreen.GetWaveProgressBar();
    if (!bar) return;
    const auto killed = static_cast<float>(_currentWaveEnemiesKilled);
    const auto total = static_cast<float>(_currentWaveTotalEnemies);
    // A running animation only gets a new end point, so kills in quick succession do not start
    // competing animations.
    if (bar->IsProgressBarActive()) {
        bar->UpdateAnimationEnd(killed, total);
        return;
    }
    // Starts from what the bar shows now: a fill of 0.25 with a total of 20 animates from 5 to the
    // new kill count. The task is not awaited, and cancellation through the HUD token is not
    // raised as an exception.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(
                               bar->SetProgressAnimated(bar->GetCurrentFill() * total, killed, total, _hudCancellationToken)),
                           context);
}

}  // namespace quorvex
