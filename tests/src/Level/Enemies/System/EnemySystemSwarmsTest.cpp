/*
 * Checks how swarms are released, counted and removed by the enemy system. The fixture writes
 * swarm lists into the wave configuration, loads the enemies and starts a wave; the tests then
 * advance time and look at the live swarm members. Swarms arrive either from the wave's timeline
 * or through a direct SpawnSwarm call. Their members count towards the wave total and its kills,
 * although they are not marked as coming from the wave.
 */
#include "Level/Enemies/System/EnemySystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "EnemySystemWorld.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"
#include "Level/Enemies/System/SwarmFormation.h"

namespace enemysys_test {
namespace {

SwarmSpawnData Swarm(int32_t size, int32_t at = 0, SwarmSpawnType side = SwarmSpawnType::Right) {
    SwarmSpawnData swarm;
    swarm.enemyId = "bat_swarm";
    swarm.swarmSize = size;
    swarm.swarmSpawnType = side;
    swarm.spawnTime.seconds = at;
    return swarm;
}

struct SwarmFixture : ::testing::Test, EnemySystemWorld {
    // One wave per entry: a basic enemy at second 0 keeps each wave open, then its swarms.
    void SetSwarmWaves(const std::vector<std::vector<SwarmSpawnData>>& swarms) {
        // SetWaves comes first because the loop below indexes the waves it creates. The swarm
        // lists must be in place before LoadEnemies runs.
        SetWaves(std::vector<std::vector<Group>>(swarms.size(), {{0, "zombiebasic", 1}}));
        for (size_t i = 0; i < swarms.size(); ++i) spawnConfiguration->chapterWaves[i].swarmSpawnList = swarms[i];
        RunVoid(system->LoadEnemies({}));
    }
    // The cast drops the basic enemy that keeps the wave open, so only swarm members are returned,
    // in live order.
    std::vector<EnemyBehaviourSwarm*> Members() const {
        std::vector<EnemyBehaviourSwarm*> members;
        for (auto* enemy : Live()) {
            if (auto* member = dynamic_cast<EnemyBehaviourSwarm*>(enemy)) members.push_back(member);
        }
        return members;
    }
};

// Camera at the origin, size 5, aspect 0.5: the right side enters at (2.5 + 2, 0).
TEST_F(SwarmFixture, ADueSwarmEntersOnceAsAPlusBeyondItsSideAndItsMembersAreTheWavesKills) {
    SetSwarmWaves({{Swarm(5, 2)}});
    RunVoid(system->StartChapterWave(1, {}));
    // One basic enemy and five members make 6, counted before the swarm is due at second 2.
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 6) << "the swarm is already in the total";
    Seconds(1.5);
    EXPECT_TRUE(Members().empty());
    Seconds(0.5);
    const auto members = Members();
    ASSERT_EQ(members.size(), 5u);
    std::set<std::pair<int32_t, int32_t>> cells;
    for (auto* member : members) {
        const platform::Vector3 at = member->transform()->position();
        // Turns the position into cells of 0.5 around the swarm's centre at x 4.5: a member at x
        // 4.0 gives (4.0 - 4.5) / 0.5 = -1, the cell to the left of the centre.
        const float cx = (at.x - 4.5f) / 0.5f;
        const float cy = at.y / 0.5f;
        // The jitter keeps a member within 0.35 of a cell of its own.
        EXPECT_NEAR(cx, std::round(cx), 0.35f + 0.2f);
        EXPECT_NEAR(cy, std::round(cy), 0.35f + 0.05f);
        cells.emplace(static_cast<int32_t>(std::lround(cx)), static_cast<int32_t>(std::lround(cy)));
        EXPECT_FALSE(member->GetIsFromWave());
        EXPECT_EQ(member->transform()->localScale().x, -1.0f) << "members from the right face left";
    }
    // Five members fill the centre and its four direct neighbours. The set also proves that no two
    // share a cell, since a duplicate would leave fewer than five entries.
    EXPECT_EQ(cells, (std::set<std::pair<int32_t, int32_t>>{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
    EXPECT_EQ(waves->GetCurrentWaveTotalEnemies(), 6) << "members are not added to the total again";

    Seconds(1.5);
    EXPECT_EQ(Members().size(), 5u) << "a released swarm is not released again";
    // Kills the five members and the basic enemy, which together account for the whole total of 6.
    Kill(LiveCount());
    EXPECT_EQ(waves->GetCurrentWaveEnemiesKilled(), 6);
    EXPECT_TRUE(system->IsWaveComplete());
}

TEST(EnemySystemSwarmTest, TheMemberCountFollowsTheSizeTheTutorialAndTheStopFlag) {
    struct Case {
        const char* name;
        int32_t size;
        int32_t wave;
        bool tutorial;
        bool stopped;
        size_t members;
    };
    for (const Case& c : std::vector<Case>{{"size 0", 0, 1, false, false, 0},
                                           {"size 1", 1, 1, false, false, 1},
                                           {"wave 3 tutorial", 2, 3, true, false, 6},
                                           {"tutorial off", 2, 3, false, false, 2},
                                           {"stopped", 5, 1, false, true, 0}}) {
        // Each case gets a world of its own, so flags and live enemies cannot carry over to the
        // next.
        EnemySystemWorld world;
        world.SetWaves(std::vector<std::vector<EnemySystemWorld::Group>>(3, {{0, "zombiebasic", 1}}));
        world.spawnConfiguration->chapterWaves[0].swarmSpawnList = {Swarm(c.size)};
        world.RunVoid(world.system->LoadEnemies({}));
        // Set before wave 3 starts; there a swarm of 2 becomes 2 * 3 = 6 members, while the same
        // wave without the flag keeps 2.
        world.system->SetFtueInvincibilityModeWave3(c.tutorial);
        world.RunVoid(world.system->StartChapterWave(1, {}));
        world.RunVoid(world.system->StartChapterWave(c.wave, {}));
        // Clears what the wave starts have spawned, so the count at the end holds only the swarm
        // requested directly.
        world.Kill(world.LiveCount());
        if (c.stopped) world.system->StopEnemySpawning();
        world.RunVoid(world.system->SpawnSwarm(Swarm(c.size)));
        EXPECT_EQ(static_cast<size_t>(world.LiveCount()), c.members) << c.name;
    }
}

TEST_F(SwarmFixture, ARestartReleasesADueSwarmAgain) {
    SetSwarmWaves({{Swarm(2, 0)}});
    RunVoid(system->StartChapterWave(1, {}));
    Seconds(0.5);
    ASSERT_EQ(Members().size(), 2u);
    // The swarm has already been released once, so seeing two members again after all were killed
    // shows that the restart makes its second due anew.
    system->StopEnemySpawning();
    Kill(LiveCount());
    Seconds(1);
    system->RestartEnemySpawning({});
    Seconds(0.5);
    EXPECT_EQ(Members().size(), 2u);
}

TEST_F(SwarmFixture, OnlyAMemberShotDownRollsItsLoot) {
    // Second 100 keeps the timeline out of this test; the members come from the direct SpawnSwarm
    // call below.
    SetSwarmWaves({{Swarm(2, 100)}});
    auto* batTemplate = dynamic_cast<EnemyBehaviourSwarm*>(system->GetRegistry().GetTemplate("bat_swarm"));
    ASSERT_NE(batTemplate, nullptr);
    batTemplate->_glomiteDropChances = {};
    // The chance of 1 takes luck out of the test: each loot roll gives Health. It is set on the
    // template before the members are created from it.
    batTemplate->_glomiteDropChances.Set(BakedDropType::Health, 1.0f);
    RunVoid(system->SpawnSwarm(Swarm(2)));
    auto members = Members();
    ASSERT_EQ(members.size(), 2u);
    const platform::ObjectRef<EnemyBehaviourSwarm> shot = members[0];
    members[0]->DealEnemyDamage(1000, false, false, {});
    // Ends as soon as the field is empty and gives up after 600 steps, so a member that never
    // leaves fails the test instead of hanging it.
    for (int i = 0; i < 600 && LiveCount() > 0; ++i) runtime.Step(Dt);
    ASSERT_EQ(LiveCount(), 0) << "the other member flies off the screen";
    // Both members are gone but only one drop exists, so leaving the screen rolls nothing.
    ASSERT_EQ(drops->loot.size(), 1u);
    EXPECT_EQ(drops->loot[0].name, "Health");
    // The removed member must still exist as an object before its drop flag can be read.
    ASSERT_TRUE(shot.Get());
    EXPECT_TRUE(shot->IsDropAvailable());
}

}  // namespace
}  // namespace enemysys_test
