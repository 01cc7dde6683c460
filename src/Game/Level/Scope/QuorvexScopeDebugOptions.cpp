/*
 * Fills a developer panel page with options that steer enemies, waves, the player, swarms and
 * enemy introductions. Setters for ids, numbers and styles only store a value in a member, and the
 * action options read those members when they run, so values are set first and the action is
 * pressed afterwards. The callbacks capture this, so the page has to live as long as its options
 * can be used.
 */
#include "Game/Level/Scope/QuorvexScopeDebugOptions.h"

#include "platform/Exceptions.h"
#include "platform/devpanel/DevOption.h"

#include "Data/Enemies/InstantiatedEnemyData.h"
#include "Data/Enemies/SwarmSpawnData.h"
#include "Game/Enemies/IEnemyIntroSystem.h"
#include "Game/Enemies/IEnemySystem.h"
#include "Game/Enemies/System/EnemyTemplateRegistry.h"
#include "Game/Level/Gameplay/QuorvexGameplaySystem.h"
#include "Game/Level/IPickupDropChestSystem.h"
#include "Game/Level/IPlayerCollectingSystem.h"
#include "Game/Level/IPlayerDropSystem.h"
#include "Game/Level/IPlayerSystem.h"

namespace quorvex {

using platform::DevOption;

namespace {

constexpr const char* kEnemies = "Enemies";
constexpr const char* kLevel = "Level";
constexpr const char* kPlayer = "Player";
constexpr const char* kSwarm = "Swarm";
constexpr const char* kIntro = "EnemyIntro";

// Returns a valid id unchanged and throws for any other. The throw happens before the caller's
// assignment, which is why a refused id leaves the stored one in place. The option argument names
// the setter in the exception.
std::string CheckedEnemyId(const std::string& enemyId, const char* option) {
    if (!EnemyTemplateRegistry::IsValidEnemyId(enemyId))
        throw platform::ArgumentException("\"" + enemyId + "\" is no enemy id", option);
    return enemyId;
}

}  // namespace

// The parameter is moved into _container, so the later initialisers must resolve through the
// member. This relies on _container being declared before the two services in the class, since
// members are initialised in declaration order.
QuorvexScopeDebugOptions::QuorvexScopeDebugOptions(std::shared_ptr<platform::Container> container)
    : platform::OptionContainer("QuorvexScope"),
      _container(std::move(container)),
      _gameplaySystem(_container->Resolve<QuorvexGameplaySystem>()),
      _collectingSystem(_container->Resolve<IPlayerCollectingSystem>()) {
    AddOptions();
}

// The first match wins, so the order of the tests matters: "skullbat_swarm" gives Swarm, "antrax"
// gives Basic, and an id holding both "boss" and "_elite" gives Boss. "boss" counts anywhere in
// the id, while the other two need their underscore.
EnemyType QuorvexScopeDebugOptions::IntroEnemyTypeOf(const std::string& enemyId) {
    if (enemyId.find("_swarm") != std::string::npos) return EnemyType::Swarm;
    if (enemyId.find("boss") != std::string::npos) return EnemyType::Boss;
    if (enemyId.find("_elite") != std::string::npos) return EnemyType::Elite;
    return EnemyType::Basic;
}

void QuorvexScopeDebugOptions::SetEnemyId(const std::string& enemyId) { _enemyId = CheckedEnemyId(enemyId, "SetEnemyId"); }

void QuorvexScopeDebugOptions::SetSwarmEnemyId(const std::string& enemyId) {
    _swarmEnemyId = CheckedEnemyId(enemyId, "SetSwarmEnemyId");
}

void QuorvexScopeDebugOptions::StopEnemySpawning() {
    _container->Resolve<IEnemySystem>()->StopEnemySpawning();
    // Set after the call, so if stopping throws, the page does not believe that spawning has
    // stopped.
    _isEnemySpawningStopped = true;
}

void QuorvexScopeDebugOptions::RestartEnemySpawning() {
    // Only a stop made through this page can be undone here. Without this test, pressing restart
    // while spawning still runs would start it a second time.
    if (!_isEnemySpawningStopped) return;
    _container->Resolve<IEnemySystem>()->RestartEnemySpawning(platform::CancellationToken::None());
    _isEnemySpawningStopped = false;
}

void QuorvexScopeDebugOptions::WinChapter() {
    // The win is recorded before the run is stopped, so code that reacts to the stop already finds
    // the game marked as won.
    _container->Resolve<IEnemySystem>()->SetGameWon(true);
    _gameplaySystem->DebugStopWithResult(LevelResult::CompleteWin);
}

void QuorvexScopeDebugOptions::IntroduceEnemy() {
    _container->Resolve<IEnemyIntroSystem>()->IntroduceEnemy(_enemyId, _enemyStyle, IntroEnemyTypeOf(_enemyId), _elementType);
}

void QuorvexScopeDebugOptions::AddOptions() {
    // Resolves at each use, not now. The options copy this lambda, which holds just the page
    // pointer, so nothing refers to a local once AddOptions returns.
    auto enemies = [this] { return _container->Resolve<IEnemySystem>(); };
    Add(DevOption::Text(kEnemies, "SetEnemyId", [this] { return _enemyId; }, [this](std::string id) { SetEnemyId(id); }));
    Add(DevOption::Button(kEnemies, "StopEnemySpawning", [this] { StopEnemySpawning(); }));
    Add(DevOption::Button(kEnemies, "RestartEnemySpawning", [this] { RestartEnemySpawning(); }));
    // One button per pair. The init capture count = count gives each callback its own number, so
    // the button named for 10 enemies still asks for 10 after the loop has moved on.
    for (auto [name, count] : {std::pair{"Spawn_1_Enemy", 1}, {"Spawn_10_Enemies", 10}, {"Spawn_100_Enemies", 100},
                               {"Spawn_1000_Enemies", 1000}}) {
        Add(DevOption::Action(kEnemies, name, [this, enemies, count = count] {
            // Built anew on each press, so it picks up the current _enemyId and can be moved into
            // the call.
            InstantiatedEnemyData data;
            data.enemyId = _enemyId;
            data.isFromWave = true;
            data.enemySpawnType = EnemySpawnType::CircleAroundScreen;
            data.shouldAddInWave = true;
            return enemies()->AddMultipleEnemies(count, std::move(data), false);
        }));
    }
    Add(DevOption::Button(kEnemies, "KillAllEnemies", [enemies] { enemies()->KillAllEnemies(true); }));
    Add(DevOption::Button(kLevel, "FreezeGameplay", [this] { _gameplaySystem->FreezeLevel(); }));
    Add(DevOption::Button(kLevel, "UnfreezeGameplay", [this] { _gameplaySystem->UnfreezeLevel(); }));
    Add(DevOption::Int(kLevel, "SetWaveNumber", [this] { return _waveNumberToSet; },
                       [this](int32_t wave) { _waveNumberToSet = wave; }));
    Add(DevOption::Action(kLevel, "SetWaveNow", [this, enemies] {
        auto system = enemies();
        // The field is cleared first, so enemies of the old wave do not remain beside those of the
        // new one.
        system->KillAllEnemies(true);
        return system->StartChapterWave(_waveNumberToSet, platform::CancellationToken::None());
    }));
    Add(DevOption::Button(kLevel, "CompleteCurrentWave", [enemies] {
        auto system = enemies();
        system->KillAllEnemies(true);
        system->CompleteCurrentWave();
    }));
    // PlayerSystem answers this by raising a flag, and no option on this page lowers it again.
    Add(DevOption::Button(kPlayer, "StopPlayerCombat", [this] { _container->Resolve<IPlayerSystem>()->StopPlayerCombat(); }));
    Add(DevOption::Button(kPlayer, "SuicidePlayer", [this] { _container->Resolve<IPlayerSystem>()->KillPlayer(); }));
    Add(DevOption::Button(kPlayer, "ToggleInvincibility",
                          [this] { _container->Resolve<IPlayerSystem>()->ToggleInvincibility(); }));
    Add(DevOption::Button(kLevel, "WinChapter", [this] { WinChapter(); }));
    // Losing and aborting go straight to the run loop; only winning needs the extra flag that
    // WinChapter sets.
    Add(DevOption::Button(kLevel, "LoseChapter", [this] { _gameplaySystem->DebugStopWithResult(LevelResult::CompleteLose); }));
    Add(DevOption::Button(kLevel, "AbortChapter", [this] { _gameplaySystem->DebugStopWithResult(LevelResult::Abort); }));
    Add(DevOption::Button(kLevel, "SpawnLuckyChest", [this] { _container->Resolve<IPlayerDropSystem>()->SpawnLuckyChest(); }));
    Add(DevOption::Button(kLevel, "SpawnPickupDropChest",
                          [this] { _container->Resolve<IPickupDropChestSystem>()->SpawnChest(); }));
    Add(DevOption::Bool(kLevel, "ShouldUseDebugGlomiteDropChance", [this] { return _shouldUseDebugGlomiteDropChances; },
                        [this, enemies](bool value) {
                            // The system is told first and the value stored second, so the panel
                            // keeps showing the old setting if the call throws.
                            enemies()->HandleDebugGlomiteChances(value);
                            _shouldUseDebugGlomiteDropChances = value;
                        }));
    Add(DevOption::Text(kSwarm, "SetSwarmEnemyId", [this] { return _swarmEnemyId; },
                        [this](std::string id) { SetSwarmEnemyId(id); }));
    Add(DevOption::Int(kSwarm, "SetSwarmSize", [this] { return _swarmSize; }, [this](int32_t size) { _swarmSize = size; }));
    Add(DevOption::Float(kSwarm, "SetSwarmSpacing", [this] { return _swarmSpacing; },
                         [this](float spacing) { _swarmSpacing = spacing; }));
    Add(DevOption::Float(kSwarm, "SetSwarmSpeed", [this] { return _swarmSpeed; }, [this](float speed) { _swarmSpeed = speed; }));
    Add(DevOption::Action(kSwarm, "SpawnSwarm", [this, enemies] {
        SwarmSpawnData swarm;
        swarm.enemyId = _swarmEnemyId;
        swarm.swarmSize = _swarmSize;
        swarm.swarmSpacing = _swarmSpacing;
        swarm.swarmSpeed = _swarmSpeed;
        return enemies()->SpawnSwarm(std::move(swarm));
    }));
    // Edits the same _enemyId as SetEnemyId in the enemies group, so a change here also changes
    // what the spawn buttons create.
    Add(DevOption::Text(kIntro, "SetIntroEnemyId", [this] { return _enemyId; }, [this](std::string id) { SetEnemyId(id); }));
    // The panel edits the enum through its underlying number, with a cast in each direction.
    Add(DevOption::Int(kIntro, "SetIntroEnemyStyle", [this] { return static_cast<int32_t>(_enemyStyle); },
                       [this](int32_t style) { _enemyStyle = static_cast<EnemyStyle>(style); }));
    Add(DevOption::Int(kIntro, "SetIntroElementType", [this] { return static_cast<int32_t>(_elementType); },
                       [this](int32_t element) { _elementType = static_cast<ElementType>(element); }));
    Add(DevOption::Button(kIntro, "IntroduceEnemy", [this] { IntroduceEnemy(); }));
    Add(DevOption::Button(kIntro, "StopEnemyIntroduction", [this] { _container->Resolve<IEnemyIntroSystem>()->DisableFeature(); }));
}

}  // namespace quorvex
