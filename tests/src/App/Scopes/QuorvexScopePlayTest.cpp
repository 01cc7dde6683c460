/*
 * Plays the first two waves of the shipped chapter to a win and then checks that nothing of the
 * level survives its scope. The systems are resolved from the scope's container and started in the
 * order a run needs: initialize, set boundaries, load enemies, play the level, then start one wave
 * after the other. After the win the scope is destroyed, the test lets go of its own pointers, and
 * weak pointers and a count of live frames show whether anything stayed behind.
 */
#include "App/Scopes/QuorvexScope.h"

#include "ShippedLevelScope.h"

using namespace quorvex;
using namespace quorvex::levelfakes;
using namespace quorvex::shippedlevel;

namespace quorvex::tests::QuorvexScopePlayTest {

namespace {

using QuorvexScopePlayTest = ShippedLevelScope;

TEST_F(QuorvexScopePlayTest, TheShippedChapterPlaysToAWinAndTheLevelEndsWithTheScope) {
    // Counted before the level is built, so the comparison at the end covers whatever building and
    // playing it leave running.
    const size_t framesBefore = platform::detail::LiveFrameCount();
    auto* level = Build();
    auto container = level->container();
    auto gameplay = container->Resolve<QuorvexGameplaySystem>();
    auto enemies = container->Resolve<IEnemySystem>();
    auto waves = container->Resolve<IWaveSystem>();

    gameplay->Initialize();
    enemies->SetLevelBoundaries();
    auto load = enemies->LoadEnemies({});
    Await(load);

    auto levelData = std::make_shared<LevelRelatedData>();
    levelData->secondsThreshold = 600;
    const std::vector<EquippedGearData> equipped{
        {GearType::Weapon, GearSetup::STARTER_WEAPON_ID, std::vector<platform::ObjectRef<platform::Sprite>>{}, false}};
    auto result = gameplay->PlayNewLevel(std::make_shared<PlayerRelatedData>(), levelData,
                                         std::make_shared<PowerupRelatedData>(), "", equipped, {});
    // Running for a while without a wave shows that the level neither ends nor starts one by
    // itself. The test therefore starts both waves by hand.
    Frames(60);
    ASSERT_EQ(result->result, LevelResult::Undefined);
    ASSERT_EQ(waves->GetTotalWaves(), 0) << "no wave before the level flow starts one";

    int bossesDefeated = 0;
    auto defeated = enemies->SubscribeOnBossDefeated([&] { ++bossesDefeated; });

    auto first = enemies->StartChapterWave(1, {});
    Await(first);
    ASSERT_EQ(waves->GetTotalWaves(), 2);
    // Shared by both waves and not reset between them: 0 after the first and 1 after the second
    // means one boss in the whole run.
    int bossesSeen = 0;
    ASSERT_TRUE(KillUntilWaveComplete(*enemies, *waves, 30, bossesSeen)) << "the first wave ends by kills alone";
    EXPECT_EQ(bossesSeen, 0);
    // Four walkers, two dogs and a swarm of five.
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 11);
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 11);
    Frames(2);
    ASSERT_FALSE(storage->stored.empty()) << "a completed wave stores the level";
    ASSERT_NE(storage->stored.back().levelRelatedData, nullptr);
    // The level stored after wave 1 already names wave 2, the one to be played next.
    EXPECT_EQ(storage->stored.back().levelRelatedData->currentWave, 2);

    // The level flow starts the next wave; its boss comes at 5 s and must fall for the wave to end.
    auto second = enemies->StartChapterWave(2, {});
    Await(second);
    EXPECT_EQ(waves->GetCurrentWave(), 2);
    ASSERT_TRUE(KillUntilWaveComplete(*enemies, *waves, 60, bossesSeen)) << "the boss wave ends by kills";
    EXPECT_EQ(bossesSeen, 1);
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), waves->GetCurrentWaveTotalEnemies());
    EXPECT_EQ(bossesDefeated, 1);
    EXPECT_FALSE(enemies->IsBossFightActive());
    enemies->SetGameWon(true);
    // The result is filled in by a later frame, so it is polled for at most ten frames and the
    // loop ends as soon as it changes.
    for (int i = 0; i < 10 && result->result == LevelResult::Undefined; ++i) Frames(1);
    EXPECT_EQ(result->result, LevelResult::CompleteWin);
    ASSERT_NE(result->finalLevelState, nullptr);

    // What the scope built must go with it: nothing of the level holds on to another in a ring.
    std::vector<std::pair<std::string, std::weak_ptr<void>>> probes{
        {"container", container},
        {"gameplay", gameplay},
        {"enemies", enemies},
        {"player", container->Resolve<IPlayerSystem>()},
        {"powerupInit", container->Resolve<IPowerupInitializerSystem>()},
        {"combat", container->Resolve<IPlayerCombatSystem>()},
        {"powerups", container->Resolve<IPlayerPowerupSystem>()},
        {"intro", container->Resolve<IEnemyIntroSystem>()},
        {"scene", container->Resolve<IQuorvexSceneSystem>()},
        {"drops", container->Resolve<IPlayerDropSystem>()},
        {"timer", container->Resolve<ITimerSystem>()},
        {"lucky", container->Resolve<ILuckyChestSystem>()},
        {"collect", container->Resolve<IPlayerCollectingSystem>()},
        {"camera", container->Resolve<IPlayerCameraSystem>()},
        {"chest", container->Resolve<IPickupDropChestSystem>()},
        {"tutorial", container->Resolve<IQuorvexTutorialSystem>()},
        {"pause", container->Resolve<IQuorvexPauseSystem>()},
        {"screens", container->Resolve<IScreenSystem>()},
    };
    // The callback writes to a local counter through a reference, so the subscription is ended
    // before the level is torn down.
    defeated.Dispose();
    platform::Object::Destroy(level->gameObject());
    Frames(5);
    EXPECT_TRUE(container->IsDisposed());
    // These four pointers would keep their own objects alive and the probes below could not
    // expire. The container goes last, after its disposed state has been read.
    gameplay.reset();
    enemies.reset();
    waves.reset();
    container.reset();
    // The bomb effect of the boss's entry waits its 1.1 s without a token; every other level task
    // has ended with the scope.
    Frames(static_cast<int>(1.2 / Dt));
    EXPECT_EQ(platform::detail::LiveFrameCount(), framesBefore) << "a level task outlived its scope";
    EXPECT_EQ(failures, std::vector<std::string>{});
    for (auto& [name, weak] : probes) EXPECT_TRUE(weak.expired()) << name;
}

}  // namespace

}  // namespace quorvex::tests::QuorvexScopePlayTest
