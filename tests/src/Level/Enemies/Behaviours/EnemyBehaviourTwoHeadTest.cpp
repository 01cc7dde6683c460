/*
 * Kills a two-head and checks that it asks for two one-heads once its split animation ends, and
 * that its own removal follows. The enemy is wired to recording callbacks instead of a real enemy
 * system, and a spawn request is stored with the frame and the state of the body at that moment.
 * The order of events is then read from these records. Time has to be advanced through the
 * fixture's own Frames(), as that is what keeps the recorded frame numbers right.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourTwoHead.h"

#include <gtest/gtest.h>

#include <exception>

#include "platform/Exceptions.h"
#include "platform/tasks/Waits.h"

#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourTwoHeadTest {

namespace {

// A spawn request as the fake enemy system saw it.
struct Request {
    InstantiatedEnemyData data;
    int frame = 0;
    // Whether the two-head's body was still shown, and whether it had been removed.
    bool bodyShown = false;
    // Number of removals reported before this request; 0 means the two-head was still counted as
    // present.
    size_t removalsBefore = 0;
};

class EnemyBehaviourTwoHeadTest : public ::testing::Test {
protected:
    static constexpr int SpawnFrames = 3;

    // A two-head whose split lasts 0.5 s, slots left and right of it, and a fake spawnSingleEnemy
    // that takes a few frames per enemy.
    EnemyBehaviourTwoHead* TwoHead(bool withSplit = true) {
        auto* enemy = world.Regular<EnemyBehaviourTwoHead>({0, 0, 0}, 10, 0);
        body = platform::GameObject::Create("Body");
        body->transform()->SetParent(enemy->transform(), false);
        enemy->_baseTransform = body->transform();
        // The slots are children of the enemy at x -0.4 and 0.4 and y 0.2, so they move with it.
        for (float x : {-0.4f, 0.4f}) {
            auto* slot = platform::GameObject::Create("Slot");
            slot->transform()->SetParent(enemy->transform(), false);
            slot->transform()->SetLocalPosition({x, 0.2f, 0});
            (x < 0 ? enemy->_enemyHalfSpawnSlot1 : enemy->_enemyHalfSpawnSlot2) = slot->transform();
        }
        // Registered for Plant alone. Leaving it out gives an empty table, which means no split at
        // all, whereas a filled table without the enemy's element is an error.
        if (withSplit) enemy->_splitTimeLine.Set(ElementType::Plant, split);
        // The callbacks capture plain pointers to the fixture's members. They see the current
        // values when called, such as the frame count at the time of a request, and the fixture
        // has to outlive the enemy.
        Calls* c = &world.calls;
        auto* requestsOut = &requests;
        auto* frame = &frames;
        platform::GameObject* bodyObject = body;
        platform::GameObject* p = world.player;
        enemy->Initialize([p] { return platform::ObjectRef<platform::Transform>(p->transform()); },
                          [c](int32_t index) { c->removals.push_back(index); },
                          [c](EnemyBehaviourBase*) { ++c->loots; }, [](EnemyBehaviourBase*) {}, nullptr, nullptr,
                          nullptr, nullptr, platform::ObjectRef<SlowDownConfiguration>(world.slowDown), nullptr,
                          [c, requestsOut, frame, bodyObject](InstantiatedEnemyData data) {
                              requestsOut->push_back({std::move(data), *frame, bodyObject->activeSelf(),
                                                      c->removals.size()});
                              return SlowSpawn();
                          },
                          platform::ObjectRef<EnemyConfiguration>(world.configuration), world.systemCts.Token(),
                          &world.freeze);
        return enemy;
    }
    // Finishes after three frames with null in place of an enemy, so the two-head has to cope with
    // an empty result. The delay makes it visible whether the second request waits for the first.
    static platform::Task<EnemyBehaviourBase*> SlowSpawn() {
        for (int i = 0; i < SpawnFrames; ++i) co_await platform::NextFrame();
        co_return nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frames(1);
            // Counted after the step, so a request made during the very first step is recorded as
            // frame 0.
            ++frames;
        }
    }
    void Kill(EnemyBehaviourTwoHead* enemy) {
        // Gives the enemy one frame of life before the blow. The 50 damage exceeds its 10 health,
        // so a single hit kills.
        Frames(1);
        enemy->DealEnemyDamage(50, false, false, {});
    }

    EnemyWorld world;
    platform::GameObject* body = nullptr;
    std::shared_ptr<platform::TimelineAsset> split = std::make_shared<platform::TimelineAsset>("split", 0.5);
    std::vector<Request> requests;
    int frames = 0;
};

TEST_F(EnemyBehaviourTwoHeadTest, SplitsIntoTwoOneHeadsCountedIntoTheWaveAfterItsSplitAnimation) {
    auto* enemy = TwoHead();
    enemy->SetEnemyIndex(9);
    Kill(enemy);
    Frames(10);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_TRUE(requests.empty()) << "the split animation still plays";
    // Moved during the split: the halves come where the slots are when it ends.
    enemy->transform()->SetPosition({2, 1, 0});
    // The split takes about 30 frames and the second half 3 more, so 40 frames on top of the 10
    // leave room for the death to finish.
    Frames(40);
    ASSERT_EQ(requests.size(), 2u);
    // The enemy now stands at x 2, y 1, which puts the slots at 2 - 0.4 = 1.6 and 2 + 0.4 = 2.4,
    // both at y 1.2.
    const float expectedX[] = {1.6f, 2.4f};
    for (size_t i = 0; i < 2; ++i) {
        const InstantiatedEnemyData& d = requests[i].data;
        EXPECT_EQ(d.enemyId, "onehead");
        EXPECT_FALSE(d.isFromWave);
        EXPECT_TRUE(d.shouldForcePrecomputedPosition);
        EXPECT_TRUE(d.shouldAddInWave);
        EXPECT_NEAR(d.precomputedPosition.x, expectedX[i], 1e-4f) << i;
        EXPECT_NEAR(d.precomputedPosition.y, 1.2f, 1e-4f) << i;
    }
    EXPECT_GE(requests[0].frame, 30) << "0.5 s of split";
    EXPECT_TRUE(requests[0].bodyShown) << "before its own death animation";
    EXPECT_EQ(requests[1].frame - requests[0].frame, SpawnFrames) << "the second waits for the first";
    EXPECT_EQ(requests[0].removalsBefore, 0u);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{9}));
    // A further second shows that neither the requests nor the removal is repeated.
    Frames(60);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

TEST_F(EnemyBehaviourTwoHeadTest, ADirectorDestroyedDuringTheSplitEndsItsWaitAndTheHalvesStillCome) {
    auto* enemy = TwoHead();
    Kill(enemy);
    Frames(5);
    ASSERT_TRUE(requests.empty());
    // Six frames have passed, far short of the 30 the split needs. A wait that relied on the
    // director finishing would hang from here on.
    platform::Object::Destroy(enemy->_playableDirector.Get());
    Frames(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_LE(requests[0].frame, 7);
    // The first spawn takes three frames; the extra one lets the second request go out.
    Frames(SpawnFrames + 1);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

TEST_F(EnemyBehaviourTwoHeadTest, WithoutASplitAnimationItDiesLikeAMeleeEnemy) {
    auto* enemy = TwoHead(false);
    Kill(enemy);
    Frames(60);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

TEST_F(EnemyBehaviourTwoHeadTest, AMissingSplitForItsElementFailsTheDeathAnimation) {
    auto* enemy = TwoHead();
    enemy->SetElementType(ElementType::Fire);
    // The task fails before its first wait, so it is already completed here. The exception is kept
    // in the task and surfaces at GetResult(), not at this call.
    auto death = enemy->DoEnemyDyingAnimation({});
    ASSERT_TRUE(death.IsCompleted());
    EXPECT_THROW(death.GetResult(), platform::KeyNotFoundException);
    EXPECT_TRUE(requests.empty());
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourTwoHeadTest
