#pragma once

#include <memory>
#include <string>

#include "platform/devpanel/OptionContainer.h"
#include "platform/di/Container.h"
#include "platform/di/EntryPoints.h"

#include "Data/Enemies/EnemyStyle.h"
#include "Data/Enemies/EnemyType.h"
#include "Data/Gear/ElementType.h"

namespace quorvex {

class IPlayerCollectingSystem;
class QuorvexGameplaySystem;

// The level's page of the developer panel. The run loop and the collecting system are taken when
// the page is built; every other service is resolved from the level scope when an option runs.
class QuorvexScopeDebugOptions final : public platform::OptionContainer, public platform::IDisposable {
public:
    explicit QuorvexScopeDebugOptions(std::shared_ptr<platform::Container> container);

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

    std::string _enemyId = "antrax";
    int32_t _waveNumberToSet = 1;
    std::string _swarmEnemyId = "skullbat_swarm";
    int32_t _swarmSize = 10;
    float _swarmSpacing = 0.2f;
    float _swarmSpeed = 3.5f;
    int32_t _timerValue = 300;
    EnemyStyle _enemyStyle{};
    ElementType _elementType{};
    bool _shouldUseDebugGlomiteDropChances = false;
    bool _isEnemySpawningStopped = false;

private:
    void AddOptions();

    std::shared_ptr<platform::Container> _container;
    std::shared_ptr<QuorvexGameplaySystem> _gameplaySystem;
    std::shared_ptr<IPlayerCollectingSystem> _collectingSystem;
};

}  // namespace quorvex
