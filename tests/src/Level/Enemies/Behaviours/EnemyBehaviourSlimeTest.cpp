/*
 * Checks how slimes lay, dry and reuse puddles, and how an elite slime asks for smaller ones when
 * it dies. Puddles are built from an inactive template registered for one element and are placed
 * beside the slime under a shared root. Laying and drying both run on timers, so the tests choose
 * the configuration's spans to control which comes first. The elite is given a fake spawn callback
 * whose records show both the request and its place in the order of dying.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourSlime.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "Utils/TaskExtensions.h"
#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourSlimeTest {

namespace {

// One recorded call of the spawn callback. Storing the number of removals heard so far turns the
// order of two callbacks into a value that a test can compare.
struct SplitRequest {
    int32_t count = 0;
    InstantiatedEnemyData data;
    bool forceSpawn = true;
    // Removals the fake system had heard when the request came.
    size_t removalsBefore = 0;
};

class EnemyBehaviourSlimeTest : public ::testing::Test {
protected:
    EnemyBehaviourSlimeTest() {
        puddleTemplate = platform::GameObject::CreateDetached("Puddle");
        puddleTemplate->SetActive(false);
        auto* particles = puddleTemplate->AddComponent<platform::ParticleSystem>();
        puddleTemplate->AddComponent<EnemySlimePuddle>()->_particleSystem = particles;
        // With 2 to 3 s between lays and 5 s to dry, wet puddles stay between one and three. At
        // the fastest, lays at 0, 2 and 4 s overlap, and the first is dry again before the lay at
        // 6 s.
        world.configuration->slimeThrowSpanMin = 2;
        world.configuration->slimeThrowSpanMax = 3;
        world.configuration->puddleSlimeDuration = 5;
    }

    EnemyBehaviourSlime* Slime() {
        auto* slime = world.Regular<EnemyBehaviourSlime>({0, 0, 0}, 100, 0);
        // Puddles go under the slime's parent and take over its local position, so the slime needs
        // a parent for both to be checked.
        slime->transform()->SetParent(enemiesRoot->transform(), false);
        // A template is registered for Plant alone, so a slime of another element has nothing to
        // make a new puddle from.
        slime->_slimePaddlesPrefab.Set(ElementType::Plant, puddleTemplate->GetComponent<EnemySlimePuddle>());
        return slime;
    }

    static int Wet(const EnemyBehaviourSlime* slime) {
        int wet = 0;
        for (const auto& puddle : slime->GetSlimePaddles()) wet += puddle.Get()->IsActive() ? 1 : 0;
        return wet;
    }

    // The elite with a fake enemy system that records its spawn requests.
    EnemyBehaviourSlimeElite* Elite(std::vector<SplitRequest>* requests) {
        auto* elite = world.Regular<EnemyBehaviourSlimeElite>({0, 0, 0}, 20, 0);
        Calls* calls = &world.calls;
        platform::GameObject* player = world.player;
        // The arguments are matched by position, and the nulls are callbacks these tests do
        // without. The lambdas hold raw pointers, so the caller's request vector must outlive any
        // frame in which the elite can die.
        elite->Initialize([player] { return platform::ObjectRef<platform::Transform>(player->transform()); },
                          [calls](int32_t index) { calls->removals.push_back(index); }, [calls](EnemyBehaviourBase*) { ++calls->loots; },
                          [](EnemyBehaviourBase*) {}, nullptr, nullptr, nullptr, nullptr, {},
                          [requests, calls](int32_t count, InstantiatedEnemyData data, bool forceSpawn) {
                              // The removal count is read at the moment of the request; read
                              // later, it would no longer show which came first.
                              requests->push_back({count, std::move(data), forceSpawn, calls->removals.size()});
                              return platform::Task<>::Completed();
                          },
                          nullptr, platform::ObjectRef<EnemyConfiguration>(world.configuration),
                          world.systemCts.Token(), &world.freeze);
        return elite;
    }

    EnemyWorld world;
    std::shared_ptr<platform::GameObject> puddleTemplate;
    // Declared after the world, so the root is created once the world has been set up.
    platform::GameObject* enemiesRoot = platform::GameObject::Create("Enemies");
};

TEST_F(EnemyBehaviourSlimeTest, OwnsAtMostThreePuddlesAndLaysDriedOnesAgain) {
    auto* slime = Slime();
    world.Frames(1);
    ASSERT_EQ(slime->GetSlimePaddles().size(), 1u) << "the first puddle comes as the slime starts";
    auto* first = slime->GetSlimePaddles()[0].Get();
    EXPECT_EQ(first->transform()->parent(), enemiesRoot->transform()) << "laid under the slime's parent";
    EXPECT_TRUE(first->gameObject()->activeSelf());

    int lays = 1;
    // The puddle laid at the start is already counted in lays, so it begins as wet and is not
    // counted twice.
    std::vector<bool> wasWet{true};
    for (int frame = 0; frame < 40 * 60; ++frame) {
        world.Frames(1);
        const auto& puddles = slime->GetSlimePaddles();
        ASSERT_LE(puddles.size(), 3u);
        // A newly made puddle is entered as dry, so finding it wet counts as a lay just like the
        // reuse of an old one.
        wasWet.resize(puddles.size(), false);
        for (size_t i = 0; i < puddles.size(); ++i) {
            const bool wet = puddles[i].Get()->IsActive();
            EXPECT_EQ(puddles[i].Get()->gameObject()->activeSelf(), wet) << "a dried puddle is hidden";
            if (wet && !wasWet[i]) ++lays;
            wasWet[i] = wet;
        }
        const int wet = Wet(slime);
        ASSERT_GE(wet, 1);
        ASSERT_LE(wet, 3);
    }
    EXPECT_EQ(slime->GetSlimePaddles().size(), 3u);
    // Taking 60 frames to the second, 40 s with the longest gap of 3 s hold 13 more lays, and the
    // first one makes 14.
    EXPECT_GE(lays, 14) << "a lay every 2 to 3 seconds, the dried puddles reused";
}

TEST_F(EnemyBehaviourSlimeTest, TheLaterDriedPuddleIsReusedAndMovedToTheSlime) {
    // With no drying time, the despawn call below dries a puddle before it returns, so the test
    // decides the order without running frames.
    world.configuration->puddleSlimeDuration = 0;
    auto* slime = Slime();
    std::vector<EnemySlimePuddle*> laid;
    for (int i = 0; i < 3; ++i) laid.push_back(slime->SpawnOrReuseSlimePaddle());
    ASSERT_EQ(std::set<EnemySlimePuddle*>(laid.begin(), laid.end()).size(), 3u) << "each wet puddle is new";
    for (EnemySlimePuddle* puddle : {laid[0], laid[1]}) {
        TaskExtensions::Forget(puddle->DespawnSlimeAfterSeconds({}), "test");
        ASSERT_FALSE(puddle->IsActive());
    }

    slime->transform()->SetLocalPosition({2, -1, 0});
    // Puddles 0 and 1 dried in that order and come back in reverse, the latest dried first.
    EXPECT_EQ(slime->SpawnOrReuseSlimePaddle(), laid[1]);
    EXPECT_TRUE(laid[1]->IsActive());
    EXPECT_EQ(laid[1]->transform()->localPosition(), (Vector3{2, -1, 0}));
    EXPECT_EQ(slime->SpawnOrReuseSlimePaddle(), laid[0]);
    EXPECT_EQ(slime->SpawnOrReuseSlimePaddle()->transform()->parent(), enemiesRoot->transform());
    // Four wet puddles exist here because the calls came without waiting. The limit of three seen
    // over time follows from the timers, not from a cap on the list.
    EXPECT_EQ(slime->GetSlimePaddles().size(), 4u) << "a new one only once none is dry";

    slime->SetElementType(ElementType::Fire);
    // All four puddles are wet at this point, so the call cannot reuse one and has to look up a
    // template for Fire.
    EXPECT_THROW(slime->SpawnOrReuseSlimePaddle(), platform::KeyNotFoundException)
        << "no template for the slime's element";
}

TEST_F(EnemyBehaviourSlimeTest, AFreezeHoldsLayingAndDryingAndACancelledTimerLeavesThePuddleWet) {
    // The next lay has to come after the first puddle has dried at 5 s, so that laying does not
    // disturb the drying check.
    world.configuration->slimeThrowSpanMin = 8;
    world.configuration->slimeThrowSpanMax = 9;
    auto* slime = Slime();
    world.Seconds(1);
    ASSERT_EQ(slime->GetSlimePaddles().size(), 1u);
    auto* puddle = slime->GetSlimePaddles()[0].Get();
    world.freeze.Freeze();
    world.Seconds(10);
    EXPECT_TRUE(puddle->IsActive()) << "no drying while frozen";

    world.freeze.Unfreeze();
    // One second before the freeze and 3.9 s after it make 4.9 gameplay seconds, just short of the
    // 5 s; the next 0.2 s cross it.
    world.Seconds(3.9);
    EXPECT_TRUE(puddle->IsActive());
    world.Seconds(0.2);
    EXPECT_FALSE(puddle->IsActive()) << "dry 5 gameplay seconds after its lay";
    EXPECT_FALSE(puddle->gameObject()->activeSelf());
    EXPECT_EQ(slime->GetSlimePaddles().size(), 1u) << "no lay while frozen";

    // The gameplay clock now reads about 9.1 s, past the longest span of 9 s, so the dry puddle
    // has been laid again and the list has not grown.
    world.Seconds(4);
    ASSERT_EQ(slime->GetSlimePaddles().size(), 1u);
    ASSERT_TRUE(puddle->IsActive()) << "laid again";
    world.systemCts.Cancel();
    // Ten seconds would be enough to dry the puddle if its timer had survived the cancellation.
    world.Seconds(10);
    EXPECT_EQ(Wet(slime), static_cast<int>(slime->GetSlimePaddles().size()))
        << "the enemy system's end stops every timer; the puddles stay wet";
}

TEST_F(EnemyBehaviourSlimeTest, AnEliteSplitsIntoFourSlimesWhereItDiedAfterItsRemoval) {
    std::vector<SplitRequest> requests;
    auto* elite = Elite(&requests);
    elite->SetEnemyIndex(6);
    world.Frames(2);
    // Moved away from its starting point before the kill, so the request must carry the place of
    // death and not the place of spawning.
    elite->transform()->SetLocalPosition({1.5f, -2, 0});
    elite->DealEnemyDamage(50, false, false, {});
    world.Seconds(1);

    ASSERT_EQ(requests.size(), 1u);
    const SplitRequest& split = requests[0];
    EXPECT_EQ(split.count, 4);
    EXPECT_FALSE(split.forceSpawn) << "no slimes once spawning has stopped";
    EXPECT_EQ(split.removalsBefore, 1u) << "after the inherited dying";
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{6}));
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(split.data.enemyId, "slime");
    EXPECT_FALSE(split.data.isFromWave);
    EXPECT_EQ(split.data.enemySpawnType, EnemySpawnType::CircleAroundScreen);
    EXPECT_TRUE(split.data.shouldForcePrecomputedPosition);
    EXPECT_EQ(split.data.precomputedPosition, (Vector3{1.5f, -2, -2})) << "its local position, depth from y";
    EXPECT_TRUE(split.data.shouldAddInWave);

    // Built without the spawn callback that Elite passes, so dying has to cope with its absence
    // and still report the removal.
    auto* alone = world.Regular<EnemyBehaviourSlimeElite>({0, 0, 0}, 20, 0);
    world.Frames(2);
    alone->DealEnemyDamage(50, false, false, {});
    world.Seconds(1);
    EXPECT_EQ(world.calls.removals.size(), 2u) << "without a spawn callback it dies without splitting";
    EXPECT_EQ(requests.size(), 1u);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourSlimeTest
