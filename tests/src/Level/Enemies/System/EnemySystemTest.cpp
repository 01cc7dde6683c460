/*
 * Runs the enemy system in a simulated world and checks the life of its enemies from request to
 * removal. A wave's timeline or a direct call asks for enemies; they enter at once, wait while 150
 * are alive, or are dropped when their template cannot load. Kills and dropped requests both move
 * the wave towards completion, but only real kills reach the statistics. The tests set up waves,
 * advance time with Seconds, remove enemies with Kill and then compare live, pending and pooled
 * counts.
 */
#include "Level/Enemies/System/EnemySystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "EnemySystemWorld.h"
#include "Utils/Logging/GameLoggerCapture.h"

namespace enemysys_test {
namespace {

struct EnemySystemFixture : ::testing::Test, EnemySystemWorld {};

TEST_F(EnemySystemFixture, AWaveReleasesItsGroupsOnTheTimelineAndCompletesOnItsKills) {
    // The first group is due at second 0 and the second at 40, and both count towards the total of
    // 5 from the start.
    SetWaves({{{0, "zombiebasic", 3}, {40, "dog", 2}}});
    RunVoid(system->StartChapterWave(1, {}));
    Seconds(0.5);
    auto live = Live();
    ASSERT_EQ(live.size(), 3u);
    std::set<int32_t> indices;
    for (auto* enemy : live) {
        indices.insert(enemy->GetEnemyIndex());
        EXPECT_TRUE(enemy->GetIsFromWave());
    }
    EXPECT_EQ(indices, (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(system->GetPooledObjectCount(), 3) << "new objects";
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 5);

    Seconds(11.5);
    // The clock shows 0.5 + 11.5 = 12 seconds, far from the dogs' time.
    EXPECT_EQ(system->GetElapsedWaveSeconds(), 12);
    EXPECT_EQ(LiveWithId("dog"), 0);
    // Emptying the field makes the wave clock jump from 12 straight to 40, the time of the next
    // group.
    Kill(3);
    EXPECT_EQ(LiveCount(), 0);
    Seconds(0.5);
    EXPECT_EQ(LiveWithId("dog"), 2) << "the empty field brings the next group forward";
    EXPECT_EQ(system->GetElapsedWaveSeconds(), 40);
    Seconds(3);
    EXPECT_EQ(LiveCount(), 2) << "a released group is not released again";
    EXPECT_FALSE(system->IsWaveComplete());

    Kill(2);
    EXPECT_TRUE(system->IsWaveComplete());
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 5);
    EXPECT_EQ(Kills(PlayerStats::BasicEnemyKillCount), 5);
    // The dogs did not reuse the three dead basic enemies, so the pool holds 3 + 2 objects.
    EXPECT_EQ(system->GetPooledObjectCount(), 5);
}

TEST_F(EnemySystemFixture, AtTheCapReleasedGroupsWaitWholeAndAreAdmittedOldestFirst) {
    SetWaves({{{0, "zombiebasic", 150}, {1, "dog", 10}, {2, "zombiebasic", 5}}});
    RunVoid(system->StartChapterWave(1, {}));
    Seconds(3);
    EXPECT_EQ(LiveCount(), 150);
    // The first group fills the field to 150, so the 10 dogs and the 5 later enemies all wait.
    EXPECT_EQ(system->GetPendingSpawnCount(), 15);

    // The 12 free places go to the 10 dogs first and then to 2 of the 5 basic enemies. That leaves
    // 150 - 12 + 2 = 140 basic enemies alive and 3 waiting.
    Kill(12);
    Seconds(0.5);
    EXPECT_EQ(LiveCount(), 150);
    EXPECT_EQ(LiveWithId("dog"), 10);
    EXPECT_EQ(LiveWithId("zombiebasic"), 140);
    EXPECT_EQ(system->GetPendingSpawnCount(), 3);
}

TEST_F(EnemySystemFixture, APauseStopsTheWaitsAndAFreezeOnlyTheWaveTime) {
    SetWaves({{{0, "zombiebasic", 152}, {2, "dog", 1}}});
    RunVoid(system->StartChapterWave(1, {}));
    Seconds(0.2);
    // Of the 152 requested, 150 are alive and 2 wait.
    EXPECT_EQ(system->GetPendingSpawnCount(), 2);

    freeze->Freeze();
    // The free place is filled even during the freeze, while the wave clock stays at 0 for the
    // whole 5 seconds and the dog due at second 2 does not come.
    Kill(1);
    Seconds(5);
    EXPECT_EQ(system->GetPendingSpawnCount(), 1) << "the pending loop keeps its cadence";
    EXPECT_EQ(system->GetElapsedWaveSeconds(), 0);
    EXPECT_EQ(LiveWithId("dog"), 0);
    freeze->Unfreeze();
    Seconds(2.5);
    // One basic enemy is still waiting and the dog has joined it.
    EXPECT_EQ(system->GetPendingSpawnCount(), 2) << "the dog was released and waits for room";

    // With the time scale at 0 the pending loop stands still as well, so the place freed by the
    // kill stays empty until time runs again.
    runtime.SetTimeScale(0);
    Kill(1);
    Seconds(3);
    EXPECT_EQ(system->GetPendingSpawnCount(), 2);
    runtime.SetTimeScale(1);
    Seconds(0.6);
    EXPECT_EQ(system->GetPendingSpawnCount(), 1);
}

TEST_F(EnemySystemFixture, RequestsOfATemplateThatFailsAreDroppedOnceAndTheirWaveCompletes) {
    GameLoggerCapture log;
    // The cache claims this bundle but throws when it is read, so the template cannot be loaded.
    cache->names = {"broken"};
    SetWaves({{{0, "broken", 3}, {0, "zombiebasic", 2}}});
    RunVoid(system->StartChapterWave(1, {}));
    Seconds(3);
    EXPECT_EQ(LiveCount(), 2);
    EXPECT_EQ(system->GetPendingSpawnCount(), 0);
    const auto errors = log.Messages(LogLevel::Error);
    // Three requests share the failed template, yet it is reported in a single error.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("broken") != std::string::npos; }),
              1);
    // The three dropped requests count as wave kills. Without that the wave could never reach its
    // total of 5 after the two real kills.
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 3);
    EXPECT_EQ(Kills(PlayerStats::BasicEnemyKillCount), 0) << "no kill statistics for enemies that never came";

    Kill(2);
    EXPECT_TRUE(system->IsWaveComplete());
}

// A two-head's halves are asked for while it dies: the wave must wait for them even when the
// two-head was its last enemy and the halves still load, and a half that never loads is its kill.
TEST_F(EnemySystemFixture, SpawnsAskedForIntoTheWaveCountBeforeTheyLoad) {
    struct Case {
        const char* id;
        int32_t aliveAfterLoad;
    };
    cache->names = {"broken"};
    for (const Case& c : {Case{"witchman", 2}, Case{"broken", 0}}) {
        SetWaves({{{0, "zombiebasic", 1}}});
        RunVoid(system->StartChapterWave(1, {}));
        Seconds(0.5);
        ASSERT_EQ(LiveCount(), 1) << c.id;
        InstantiatedEnemyData half = Request(c.id);
        // Makes the request raise the wave total, from 1 to 3 for the two halves.
        half.shouldAddInWave = true;
        auto halves = system->AddMultipleEnemies(2, half, false);
        // Kills the wave's last living enemy while the halves are still owed, the moment at which
        // the wave could end too early.
        Kill(1);
        if (c.aliveAfterLoad > 0) {
            ASSERT_FALSE(halves.IsCompleted()) << "the half's template still loads";
            EXPECT_FALSE(system->IsWaveComplete()) << "the halves are still owed";
            EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 3);
        }
        // Only now is the request run to its end; before this the halves count towards the wave
        // without being alive.
        RunVoid(std::move(halves));
        EXPECT_EQ(LiveWithId(c.id), c.aliveAfterLoad) << c.id;
        Kill(LiveCount());
        EXPECT_TRUE(system->IsWaveComplete()) << c.id;
        // One basic enemy plus two halves make 3, whether the halves were killed or dropped
        // because their template failed.
        EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 3) << c.id;
        // Closes the wave so that the next case can start wave 1 again in the same world.
        system->CompleteCurrentWave();
    }
}

TEST_F(EnemySystemFixture, TheWave3TutorialTriplesEveryCountAndBuffsHalfOfEveryTen) {
    // Empty waves leave the timeline without enemies, so each one in this test comes from a direct
    // request.
    SetWaves({{}, {}, {}});
    RunVoid(system->StartChapterWave(1, {}));
    // Uses up indices 0 to 39 outside the tutorial wave, so the next enemy gets index 40.
    RunVoid(system->AddMultipleEnemies(40, Request("zombiebasic"), false));
    ASSERT_EQ(LiveCount(), 40);
    system->SetFtueInvincibilityModeWave3(true);
    RunVoid(system->StartChapterWave(3, {}));

    // The tutorial turns 4 into 12, with indices 40 to 51 and 40 + 12 = 52 enemies alive.
    RunVoid(system->AddMultipleEnemies(4, Request("zombiebasic"), false));
    const auto live = Live();
    ASSERT_EQ(live.size(), 52u);
    // Index 45 lies in the half of its ten that is not buffed, which makes it the reference for
    // the normal attack value.
    const float plainAttack = live[45]->GetEnemyAtk();
    for (int32_t i = 40; i < 52; ++i) {
        const bool buffed = i <= 44 || i >= 50;
        EXPECT_EQ(live[i]->GetEnemyIndex(), i);
        EXPECT_EQ(live[i]->IsFtueBuffed(), buffed) << i;
        EXPECT_EQ(live[i]->IsInvincible(), buffed) << i;
        EXPECT_FLOAT_EQ(live[i]->GetEnemyAtk(), buffed ? plainAttack * 20 : plainAttack) << i;
    }
    EXPECT_FALSE(live[0]->IsFtueBuffed()) << "outside the tutorial wave";

    EXPECT_NE(Await(system->AddSingleEnemy(Request("zombiebasic"))), nullptr);
    EXPECT_EQ(LiveCount(), 53) << "a single spawn is never tripled";
}

TEST_F(EnemySystemFixture, OnlyRequestsFromOutsideTheTimelineReuseInactiveObjects) {
    RunVoid(system->AddMultipleEnemies(2, Request("zombiebasic"), false));
    EnemyBehaviourBase* first = Live()[0];
    // Removal only deactivates the object. It stays in the pool and can be found again by its id.
    system->RemoveEnemy(first->GetEnemyIndex());
    EXPECT_FALSE(first->gameObject()->activeSelf());

    // This request is marked as coming from the wave, so it creates a third object although an
    // inactive one of the same id is free.
    RunVoid(system->AddMultipleEnemies(1, Request("zombiebasic", true), false));
    EXPECT_EQ(system->GetPooledObjectCount(), 3);
    EXPECT_FALSE(first->gameObject()->activeSelf());

    EnemyBehaviourBase* reused = Await(system->AddSingleEnemy(Request("zombiebasic")));
    EXPECT_EQ(reused, first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The reused object gets the next free index, not its old 0. Indices 0 to 2 were taken by the
    // three objects created before.
    EXPECT_EQ(first->GetEnemyIndex(), 3);
    EXPECT_EQ(system->GetPooledObjectCount(), 3);
    EXPECT_EQ(LiveCount(), 3);
}

TEST_F(EnemySystemFixture, ForceSpawnPassesTheStopFlagButNotTheCap) {
    system->StopEnemySpawning();
    // Requests refused by the stop flag are dropped, not queued: the 2 pending at the end are 152
    // - 150 from the forced call alone.
    RunVoid(system->AddMultipleEnemies(2, Request("dog"), false));
    EXPECT_EQ(LiveCount(), 0);
    RunVoid(system->AddMultipleEnemies(152, Request("dog"), true));
    EXPECT_EQ(LiveCount(), 150);
    EXPECT_EQ(system->GetPendingSpawnCount(), 2);
}

TEST_F(EnemySystemFixture, KillAllSparesTheBossUnlessAskedAndCountsEveryRemoval) {
    // The type is changed on the template before the spawn, so the enemy created from it is a
    // boss.
    system->GetRegistry().GetTemplate("dog")->_enemyType = EnemyType::Boss;
    EnemyBehaviourBase* boss = Await(system->AddSingleEnemy(Request("dog")));
    // This reference can be asked whether its object still exists; the raw pointer must not be
    // used once the boss is removed.
    const platform::ObjectRef<EnemyBehaviourBase> bossRef = boss;
    RunVoid(system->AddMultipleEnemies(3, Request("zombiebasic"), false));
    ASSERT_EQ(LiveCount(), 4);

    system->KillAllEnemies(false);
    ASSERT_EQ(LiveCount(), 1);
    EXPECT_EQ(Live()[0], boss);
    EXPECT_EQ(Kills(PlayerStats::BasicEnemyKillCount), 3);

    system->KillAllEnemies(true);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(Kills(PlayerStats::BossEnemyKillCount), 1);
    EXPECT_EQ(system->GetPooledObjectCount(), 3) << "bosses are never pooled";
    // Gives the runtime time to carry out the destruction before the reference is checked.
    Seconds(0.1);
    EXPECT_TRUE(bossRef.IsNull()) << "a removed boss is destroyed";
}

TEST_F(EnemySystemFixture, AStrayEnemyReturnsToAScreenEdge) {
    struct Case {
        platform::Vector3 at;
        bool moved;
    };
    // An enemy is stray when its distances along both axes add up to more than 10: 6 + 5 = 11
    // moves it, 5 + 5 = 10 does not.
    const Case cases[] = {{{6, 5, 0}, true}, {{5, 5, 0}, false}, {{-5, -5, 0}, false}, {{0, -10.5f, 0}, true}};
    EnemyBehaviourBase* enemy = Await(system->AddSingleEnemy(Request("zombiebasic")));
    for (const Case& c : cases) {
        enemy->transform()->SetPosition(c.at);
        system->DespawnEnemy(enemy);
        const platform::Vector3 now = enemy->transform()->position();
        EXPECT_EQ(now.x != c.at.x || now.y != c.at.y, c.moved) << c.at.x << "," << c.at.y;
        if (c.moved) {
            // The view is 2.5 by 5 from its centre, so the larger overshoot is zero or more when
            // the enemy is at or beyond an edge on at least one axis. At (2.7, 1) it is 0.2, from
            // x.
            EXPECT_GE(std::max(std::fabs(now.x) - 2.5f, std::fabs(now.y) - 5.0f), 0.0f);
        }
    }
}

TEST_F(EnemySystemFixture, WitchesAndWitchMenAreHandedEachOthersListOnEveryChange) {
    auto* first = dynamic_cast<EnemyBehaviourWitch*>(Await(system->AddSingleEnemy(Request("witch"))));
    auto* man = dynamic_cast<EnemyBehaviourWitchMan*>(Await(system->AddSingleEnemy(Request("witchman"))));
    auto* second = dynamic_cast<EnemyBehaviourWitch*>(Await(system->AddSingleEnemy(Request("witch"))));
    // A cast gives null if the spawned enemy has another type, so all three are checked before
    // use.
    ASSERT_TRUE(first && man && second);
    Seconds(0.5);
    ASSERT_EQ(man->GetListOfActiveWitches()->size(), 2u);
    EXPECT_EQ((*man->GetListOfActiveWitches())[1].Get(), second);
    for (auto* witch : {first, second}) {
        ASSERT_EQ(witch->GetListOfActiveWitchMans()->size(), 1u);
        EXPECT_EQ((*witch->GetListOfActiveWitchMans())[0].Get(), man);
    }
    const float health = first->GetEnemyHealth();
    first->DealEnemyDamage(1, false, false, {});
    // The damage of 1 is absorbed completely; health stays exactly as it was.
    EXPECT_EQ(first->GetEnemyHealth(), health) << "shielded while a witch man lives";

    // Removing the only witch man must empty the list held by each witch, not just the system's
    // own.
    system->RemoveEnemy(man->GetEnemyIndex());
    EXPECT_TRUE(first->GetListOfActiveWitchMans()->empty());
    EXPECT_TRUE(second->GetListOfActiveWitchMans()->empty());
    system->RemoveEnemy(first->GetEnemyIndex());
    ASSERT_EQ(system->GetActiveWitches().size(), 1u);
    EXPECT_EQ(system->GetActiveWitches()[0].Get(), second);
    EXPECT_TRUE(system->GetActiveWitchMen().empty());
}

TEST_F(EnemySystemFixture, TheEnemyListRequestAnswersTheLiveListItself) {
    // Both sides are the same pointer, so whoever keeps the answer sees later spawns and removals
    // without asking again.
    EXPECT_EQ(system->Invoke(GetEnemyListRequest{}).enemies, system->GetEnemyList());
    RunVoid(system->AddMultipleEnemies(2, Request("dog"), false));
    EXPECT_EQ(system->Invoke(GetEnemyListRequest{}).enemies->Count(), 2);
}

}  // namespace
}  // namespace enemysys_test
