#pragma once

#include <memory>
#include <string>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"
#include "platform/di/EntryPoints.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/BakedDropType.h"
#include "Data/CameraShakeData.h"
#include "Data/Enemies/EnemyStyle.h"
#include "Data/Enemies/EnemyType.h"
#include "Data/Enemies/SwarmSpawnData.h"
#include "Data/Gear/ElementType.h"
#include "Data/Powerups/PowerupId.h"

namespace quorvex {

class IPlayerCollectingSystem;
class QuorvexGameplaySystem;

// The level's page of the developer panel. The run loop and the collecting system are taken when
// the page is built; every other service is resolved from the level scope when an option runs.
class QuorvexScopeDebugOptions final : public platform::OptionContainer, public platform::IDisposable {
public:
    explicit QuorvexScopeDebugOptions(std::shared_ptr<platform::Container> container);
    // Ends a power-up choice still open from the page.
    ~QuorvexScopeDebugOptions() override;

    void Dispose() override {}

    // What an introduced enemy counts as, from its id alone.
    static EnemyType IntroEnemyTypeOf(const std::string& enemyId);

    // Refuses an id the enemy registry would never load, keeping the previous one.
    void SetEnemyId(const std::string& enemyId);
    void SetSwarmEnemyId(const std::string& enemyId);
    void StopEnemySpawning();
    void RestartEnemySpawning();
    void WinChapter();
    void IntroduceEnemy();
    // A power-up choice outside the level flow: no tier advance, nothing stored. Ends when a card
    // or the re-roll is tapped, when its screen is gone or when the page goes.
    platform::Task<> OpenPowerupSelection();
    // Refuses a negative level or one past the last.
    void SetPowerupLevel(int32_t powerupLevel);
    // Refuses a chance that is negative or not a number.
    void SetGlomiteDropChance(float chance);

    std::string _enemyId = "antrax";
    int32_t _waveNumberToSet = 1;
    std::string _swarmEnemyId = "skullbat_swarm";
    int32_t _swarmSize = 10;
    float _swarmSpacing = 0.2f;
    float _swarmSpeed = 3.5f;
    int32_t _timerValue = 300;
    PowerupId _powerupID{};
    int32_t _powerupLevel = 0;
    BakedDropType _selectedDropType{};
    SwarmSpawnType _swarmSpawnType{};
    CameraShakeData::ActionsUsingCameraShake _cameraShakeAction{};
    EnemyStyle _enemyStyle{};
    ElementType _elementType{};
    bool _shouldUseDebugGlomiteDropChances = false;
    bool _isEnemySpawningStopped = false;

private:
    void AddOptions();
    void AddEnemyAndWaveOptions();
    void AddPowerupOptions();
    void AddPlayerAndLevelOptions();
    void AddSwarmAndIntroOptions();

    std::shared_ptr<platform::Container> _container;
    std::shared_ptr<QuorvexGameplaySystem> _gameplaySystem;
    std::shared_ptr<IPlayerCollectingSystem> _collectingSystem;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace quorvex
