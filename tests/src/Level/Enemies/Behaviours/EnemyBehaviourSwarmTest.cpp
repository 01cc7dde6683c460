/*
 * Flies swarm members past the player and checks their approach, locked heading, departure and
 * death. An anchor travels through the world while the member is drawn at a fixed offset from it.
 * The anchor homes in on the player until it is close, then keeps its heading and is removed after
 * a set distance. The fixture's removal callback deactivates the object, so whatever a member does
 * in its last frame must be finished before that callback runs.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourSwarm.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"

#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourSwarmTest {

namespace {

class EnemyBehaviourSwarmTest : public ::testing::Test {
protected:
    // A member the way the enemy system releases it; removal deactivates it as the system does.
    EnemyBehaviourSwarm* Member(Vector3 anchor, Vector3 offset, float speed, SwarmSpawnType side,
                                float health = 10) {
        // The swarm data is injected after the initialization and the general enemy data, and no
        // frame runs in between, so a test can still adjust the member before it starts to fly.
        auto* object = platform::GameObject::Create("Bat");
        auto* member = object->AddComponent<EnemyBehaviourSwarm>();
        Calls* c = &world.calls;
        platform::GameObject* p = world.player;
        member->Initialize([p] { return platform::ObjectRef<platform::Transform>(p->transform()); },
                           [c, object](int32_t index) {
                               c->removals.push_back(index);
                               // The member can be switched off by its own removal call, in the
                               // middle of its update.
                               object->SetActive(false);
                           },
                           [c](EnemyBehaviourBase*) { ++c->loots; }, [](EnemyBehaviourBase*) {},
                           [c](Vector3, const std::string& text, bool) {
                               c->texts.push_back(text);
                               return platform::ObjectRef<platform::GameObject>();
                           },
                           nullptr, nullptr, nullptr, platform::ObjectRef<SlowDownConfiguration>(world.slowDown),
                           nullptr, nullptr, platform::ObjectRef<EnemyConfiguration>(world.configuration),
                           world.systemCts.Token(), &world.freeze);
        member->SetEnemyData(5, health);
        member->SetEnemySpeed(speed);
        member->InjectSwarmData(anchor, offset, speed, side);
        return member;
    }
    void PlayerAt(Vector3 at) { world.player->transform()->SetPosition(at); }

    EnemyWorld world;
};

TEST_F(EnemyBehaviourSwarmTest, MembersFaceTheWayTheyFlyInFrom) {
    struct Case {
        SwarmSpawnType side;
        float x;
    };
    const Case cases[] = {
        {SwarmSpawnType::Left, 1},         {SwarmSpawnType::LeftTop, 1},  {SwarmSpawnType::BottomLeft, 1},
        {SwarmSpawnType::Bottom, 1},       {SwarmSpawnType::Right, -1},   {SwarmSpawnType::TopRight, -1},
        {SwarmSpawnType::RightBottom, -1}, {SwarmSpawnType::Top, -1},
    };
    for (const Case& c : cases) {
        // The side given here is only a starting value; the call to FlipEnemy below replaces the
        // facing it produced.
        auto* member = Member({0, 0, 0}, {}, 2, SwarmSpawnType::Top);
        // Starting with the opposite sign makes a flip that does nothing fail, and the unequal 2
        // and 3 show that the other axes keep their scale.
        member->transform()->SetLocalScale({-c.x, 2, 3});
        member->FlipEnemy(c.side);
        EXPECT_EQ(member->transform()->localScale(), (Vector3{c.x, 2, 3})) << static_cast<int>(c.side);
    }
}

TEST_F(EnemyBehaviourSwarmTest, HomesInLocksWithinTwoUnitsAndLeavesNineUnitsOnWithoutLoot) {
    PlayerAt({0, 0, 0});
    auto* member = Member({10, 0, 0}, {0, 0.5f, 0}, 2, SwarmSpawnType::Right);
    member->SetEnemyIndex(3);
    // The facing is already set by the injection, before any frame has run.
    ASSERT_EQ(member->transform()->localScale().x, -1.0f);
    world.Frames(1);
    EXPECT_EQ(member->gameObject()->layer(), platform::LayerMask::NameToLayer("SkyEnemies"));

    ASSERT_TRUE(world.RunUntilPredicate([&] { return member->IsHeadingLocked(); }, 600));
    // The distance covered in one frame, which is the most by which the anchor can overshoot a
    // threshold that is tested once per frame.
    const float step = 2.0f * static_cast<float>(EnemyWorld::Dt);
    // Distance is measured from the anchor, not from the drawn position. With the offset of 0.5
    // the member itself would still be about 2.06 units away when the anchor reaches 2.
    const float lockX = member->GetAnchor().x;
    EXPECT_LE(lockX, 2.0f);
    EXPECT_GT(lockX, 2.0f - step - 1e-4f);
    EXPECT_NEAR(member->GetLockedDirection().x, -1.0f, 1e-5f);
    EXPECT_NEAR(member->transform()->position().y, 0.5f, 1e-5f) << "the offset is kept";

    // The player jumps aside after the lock. A member that was still homing would turn upward,
    // which the check on the anchor's height would reveal.
    PlayerAt({0, 4, 0});
    ASSERT_TRUE(world.RunUntilPredicate([&] { return !world.calls.removals.empty(); }, 600));
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{3}));
    // The 9 units count from the point of locking, not from the player, so an anchor locked near x
    // = 2 leaves near x = -7.
    const float flown = lockX - member->GetAnchor().x;
    EXPECT_GE(flown, 9.0f - 1e-3f);
    EXPECT_LT(flown, 9.0f + step);
    EXPECT_NEAR(member->GetAnchor().y, 0.0f, 1e-5f) << "a player moving after the lock is not followed";
    // The position has to be written before the removal, because the callback deactivates the
    // object and no later frame would correct it.
    EXPECT_NEAR(member->transform()->position().x, member->GetAnchor().x, 1e-5f) << "placed in the removal frame";
    EXPECT_EQ(world.calls.loots, 0);
    // Leaving the screen's fight alive is not a kill, so the member grants no drop.
    EXPECT_FALSE(member->IsDropAvailable());
}

TEST_F(EnemyBehaviourSwarmTest, FlightRunsOnTheGameplayClock) {
    PlayerAt({0, 0, 0});
    auto* member = Member({10, 0, 0}, {}, 2, SwarmSpawnType::Right);
    world.Seconds(1);
    const Vector3 before = member->GetAnchor();
    // Two units per second take the anchor from 10 to 8; the tolerance covers a frame or so of
    // difference.
    EXPECT_NEAR(before.x, 8.0f, 0.05f);
    world.freeze.Freeze();
    world.Seconds(1);
    // Compared exactly, with no frame in between, so even a single step taken after the freeze
    // began would fail.
    EXPECT_EQ(member->GetAnchor(), before);
}

// With the anchor on the player there is no direction to normalize, so the heading falls back to
// (0, 1). The distance of 0 also locks it in the first frame, and the anchor moves in that same
// frame.
TEST_F(EnemyBehaviourSwarmTest, AnAnchorOnThePlayerHeadsStraightUp) {
    PlayerAt({1, 1, 0});
    auto* member = Member({1, 1, 0}, {}, 3, SwarmSpawnType::Left);
    world.Frames(1);
    ASSERT_TRUE(member->IsHeadingLocked());
    EXPECT_NEAR(member->GetLockedDirection().x, 0.0f, 1e-6f);
    EXPECT_NEAR(member->GetLockedDirection().y, 1.0f, 1e-6f);
    EXPECT_GT(member->GetAnchor().y, 1.0f);
}

TEST_F(EnemyBehaviourSwarmTest, AShotDownMemberStopsDropsOnceAndIgnoresLaterHits) {
    PlayerAt({0, 0, 0});
    auto* member = Member({10, 0, 0}, {}, 2, SwarmSpawnType::Right, 10);
    member->SetEnemyIndex(5);
    auto* effect = platform::GameObject::Create("Death");
    effect->transform()->SetParent(member->transform(), false);
    auto* particles = effect->AddComponent<platform::ParticleSystem>();
    particles->main.playOnCreate = false;
    particles->main.loop = false;
    particles->main.duration = 0.3f;
    particles->main.startLifetime = 0.1f;
    particles->Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
    member->_deathParticleSystem = particles;
    world.Frames(5);
    // The first hit leaves 6 of 10 health, so no drop is available yet. The hit of 8 kills, and
    // the third finds the member already dying, so it adds neither a text nor loot.
    member->DealEnemyDamage(4, false, false, {});
    EXPECT_FALSE(member->IsDropAvailable());
    member->DealEnemyDamage(8, false, false, {});
    member->DealEnemyDamage(8, false, false, {});
    EXPECT_EQ(world.calls.texts, (std::vector<std::string>{"4", "8"})) << "a dying member takes no more hits";
    EXPECT_TRUE(member->IsDropAvailable());
    // No frame has run since the killing hit, so the loot was granted within the damage call.
    EXPECT_EQ(world.calls.loots, 1);
    const Vector3 where = member->transform()->position();
    world.Frames(6);
    EXPECT_EQ(member->transform()->position(), where) << "it stops while its death plays";
    EXPECT_TRUE(world.calls.removals.empty());
    // The effect emits for 0.3 s and its particles live 0.1 s more, so one second is enough for it
    // to end and for the removal that follows it.
    world.Seconds(1);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals, (std::vector<int32_t>{5}));
}

TEST_F(EnemyBehaviourSwarmTest, AReusedMemberHomesAgainFromItsNewAnchor) {
    PlayerAt({0, 0, 0});
    auto* member = Member({3, 0, 0}, {}, 2, SwarmSpawnType::Right);
    // Lets the first life run to its natural end, so the member is reused with a locked heading
    // and a deactivated object.
    ASSERT_TRUE(world.RunUntilPredicate([&] { return !world.calls.removals.empty(); }, 600));
    member->ResetForReuse(ElementType::Fire);
    // The new anchor and side are the mirror image of the old ones, so a heading, facing or offset
    // kept from the first life would show in the checks below.
    member->InjectSwarmData({-10, 0, 0}, {0, 1, 0}, 2, SwarmSpawnType::Left);
    member->gameObject()->SetActive(true);
    EXPECT_FALSE(member->IsHeadingLocked());
    EXPECT_EQ(member->transform()->localScale().x, 1.0f);
    world.Seconds(1);
    EXPECT_FALSE(member->IsHeadingLocked());
    // One second at speed 2 takes the anchor from -10 to -8, towards the player and still outside
    // the 2 units at which it would lock.
    EXPECT_NEAR(member->GetAnchor().x, -8.0f, 0.05f);
    EXPECT_NEAR(member->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourSwarmTest
