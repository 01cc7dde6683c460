/*
 * Sets up a run of the shipped level in which a weapon can fight a real zombie: the player and
 * combat systems are real and take their values from the shipped configuration, while neighbours
 * such as the camera, chests and powerups are fakes. SetUp loads, checks and wires everything. A
 * test then calls InitializePlayer, adds zombies and calls StartCombat if it wants the equipped
 * weapon to fight. TearDown cancels the level's token and steps one frame before it disposes the
 * systems.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/messaging/Broker.h"

#include "../Enemies/System/EnemySystemWorld.h"
#include "../Run/Player/PlayerWiring.h"
#include "App/Scopes/QuorvexConfiguration.h"
#include "App/Scopes/QuorvexScopeConfiguration.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Run/Player/GearSetup.h"
#include "Level/Run/Player/PlayerSystem.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/PlayerCombatSystem.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "WeaponFakes.h"

namespace weapons_test {

using namespace quorvex;
using namespace quorvex::playerfakes;

// The level scope's shipped configuration.
inline platform::ObjectRef<QuorvexScopeConfiguration> LoadShippedScope() {
    // The content root is set before the load, so that the configuration is looked up in the
    // repository's content.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    return platform::BuiltinAssets::Load<QuorvexScopeConfiguration>("Level/QuorvexScopeConfiguration");
}

// A fresh run of the shipped level: the shipped player, gear and weapon configurations, the real
// combat system with its bullet-hit broker, and the shipped "zombiebasic" with chapter 1-1's values.
struct ShippedWeaponFight : ::testing::Test, enemysys_test::EnemySystemWorld {
    // Loaded by a member initializer, so after the EnemySystemWorld base is constructed and before
    // SetUp, which checks it for null before using it.
    platform::ObjectRef<QuorvexScopeConfiguration> scope = LoadShippedScope();
    CallLog log = std::make_shared<std::vector<std::string>>();
    // One source shared by the combat system and the player, so both take their draws from the
    // same queue.
    std::shared_ptr<fakes::RandomSource> random = fakes::QueuedUnitDraws();
    std::shared_ptr<platform::Broker<BulletHitMessage>> bulletHits = std::make_shared<platform::Broker<BulletHitMessage>>();
    std::shared_ptr<PlayerCombatSystem> combat;
    std::unique_ptr<PlayerSystem> player;
    // Handed to the player in InitializePlayer; a test that resumes a run has to fill in its
    // powerup records before that call.
    std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>(
        std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(), std::make_shared<PowerupRelatedData>());
    platform::CancellationTokenSource levelCts;
    // Filled by SetUp. Tests compare against it to tell whether a zombie at full health has been
    // hurt.
    float shippedZombieHealth = 0;

    void SetUp() override {
        // A failed assertion leaves SetUp at once with the player and combat system still unset,
        // which is why TearDown checks both for null.
        ASSERT_FALSE(scope.IsNull());
        ASSERT_FALSE(scope->gearPresentationConfiguration.IsNull());
        const QuorvexConfiguration& level = *scope->quorvexConfiguration;
        level::ChapterData chapter;
        ASSERT_TRUE(scope->chapterConfiguration->TryGetChapterById("1-1", chapter));
        ASSERT_TRUE(chapter.enemySpawnConfiguration->baseValuesConfiguration->baseEnemyHealthValues.TryGetValue(
            "zombiebasic", shippedZombieHealth));
        // Zombies spawned later start with the value set here. A derived fixture can replace it
        // after this SetUp has run.
        baseValues->baseEnemyHealthValues.Set("zombiebasic", shippedZombieHealth);

        const PlayerStatsConfiguration& base = scope->playerStatsConfiguration;
        stats->stats[PlayerStats::PlayerMaxHealth] = base.basePlayerHealth;
        stats->stats[PlayerStats::PlayerDamage] = base.basePlayerAtk;
        stats->stats[PlayerStats::PlayerCdr] = base.baseCdr;
        // No critical hits: the draws of 0.5 stay above the chance.
        stats->stats[PlayerStats::PlayerCriticChance] = 0;

        PlayerCombatSystem::Dependencies d;
        d.sceneSystem = scene;
        // The same broker is publisher and subscriber, so a hit published by a bullet comes back
        // to this combat system.
        d.bulletHitPublisher = bulletHits;
        d.bulletHitSubscriber = bulletHits;
        d.cameraSystem = camera;
        d.statsSystem = stats;
        d.random = random;
        d.playSound = sounds;
        d.gearPresentationConfiguration = scope->gearPresentationConfiguration;
        d.weaponSystemConfiguration = level.weaponSystemConfiguration;
        d.slowDownConfiguration = scope->slowDownConfiguration;
        // Moves the dependencies away, so d must not be read afterwards. The combat system has to
        // exist before the player, whose wiring takes it.
        combat = std::make_shared<PlayerCombatSystem>(std::move(d));
        // The wiring is filled by position: each nullptr holds the place of a dependency this
        // fixture does not supply, and the order must match the members of PlayerWiring.
        player = MakePlayerSystem(PlayerWiring{level.player,
                                               scene,
                                               combat,
                                               std::make_shared<FakeCollectingSystem>(log),
                                               std::make_shared<FakeCameraSystem>(log),
                                               std::make_shared<FakePowerupSystem>(log),
                                               system,
                                               std::make_shared<FakePowerupInitializer>(log),
                                               stats,
                                               std::make_shared<FakeChestSystem>(log),
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               sounds,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               level.weaponSystemConfiguration,
                                               scope->gearPresentationConfiguration,
                                               random,
                                               nullptr});
    }
    void TearDown() override {
        // The order matters: the cancelled tasks get one frame to end while both systems are still
        // alive, and the player goes before the combat system it was given.
        levelCts.Cancel();
        Seconds(Dt);
        if (player) player->Dispose();
        if (combat) combat->Dispose();
    }

    // The level's entry: the player is made for the weapon it will carry.
    void InitializePlayer(const std::string& weaponId) {
        // Inject comes first, as it hands over the level state, the weapon id and the HUD that the
        // player is then initialized with.
        player->Inject(std::make_shared<fakes::Joystick>(), levelState, weaponId, hud);
        player->Initialize("New Game");
    }

    EnemyBehaviourBase* Zombie(platform::Vector3 at) {
        // Waits for the spawn and only then sets the position, so the place chosen by the enemy
        // system is overridden. A failed spawn is returned as null for the caller to assert on.
        EnemyBehaviourBase* zombie = Await(system->AddSingleEnemy(Request("zombiebasic")));
        if (zombie) zombie->transform()->SetPosition(at);
        return zombie;
    }
    using WeaponSprites = std::optional<std::vector<platform::ObjectRef<platform::Sprite>>>;
    // As the level's start does it, from the run's equipped gear and the profile's records.
    void StartCombat(const std::vector<EquippedGearData>& equipped, const std::vector<PlayerStateGearData>& owned) {
        // Dereferences the player and its view, so InitializePlayer comes first in the tests that
        // use it. The fight runs on the level's token and is ended by TearDown.
        GearSetup::SetUpGearAndStartCombat(equipped, owned, *scope->gearPresentationConfiguration,
                                           *scene->playerView, *player, levelCts.Token());
    }
};

}  // namespace weapons_test
