/*
 * Checks the boss's step list, walking, wall limits, melee slash, minion spawning, damage and
 * intro. Tests of the step list build a boss from a few Step entries, start it, and advance the
 * world by frames, by seconds or until a condition holds. What the boss reports to the outside,
 * such as sounds, hits, loot, spawns and removals, is collected in world.calls and compared there.
 * The wall test and some of the damage tests call the boss directly without starting it.
 */
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"

#include <gtest/gtest.h>

#include "platform/physics/PolygonCollider2D.h"

#include "BossBehaviourWorld.h"

using namespace boss_behaviour_test;
namespace quorvex::tests::EnemyBehaviourBossTest {

using State = BossBehaviourState;

namespace {

// Leaves z out, so objects at different depths are compared by their distance in the plane of
// play.
float PlanarDistance(Vector3 a, Vector3 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

class EnemyBehaviourBossTest : public ::testing::Test {
protected:
    BossBehaviourWorld world;
};

TEST_F(EnemyBehaviourBossTest, AnIdleStepOfTwoSecondsIdlesForEverRestartingItsAnimation) {
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::Idle, 2.0f)}));
    world.Start(boss);
    ASSERT_TRUE(boss->HadIntro());
    auto* director = boss->_playableDirector.Get();
    int restarts = 0;
    double last = director->time();
    // Runs of 2 s end at 2, 4 and 6 s, so seven seconds hold three restarts and stop well before a
    // fourth.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        world.Frames(1);
        ASSERT_EQ(boss->GetCurrentState(), State::Idle);
        ASSERT_EQ(director->playableAsset(), world.idle.get());
        // A restart shows as the director's time falling back; within a run it does not decrease.
        if (director->time() < last) ++restarts;
        last = director->time();
    }
    EXPECT_EQ(restarts, 3) << "a new run of the one-step list every 2 s";
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(EnemyBehaviourBossTest, WalkToCenterHasNoTimeLimitAndEndsWithinArrivalDistance) {
    // The player is to the right of the boss and the centre to its left, so a scale of -1 can only
    // come from facing the centre.
    world.PlacePlayer({4, -4, 0});
    auto* boss = world.Boss({3, 0, 0}, BossBehaviourWorld::Data({Step(State::WalkToCenter, 0.1f), Step(State::Idle, 10)}));
    world.Start(boss);
    world.Seconds(1.0);
    EXPECT_EQ(boss->GetCurrentState(), State::WalkToCenter) << "0.1 s is long gone";
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, -1.0f) << "faces the centre, not the player on its right";

    // One second of the walk is already over, so of the 2.9 s for the whole way 1.9 s remain from
    // here.
    const float start = world.Now();
    ASSERT_TRUE(world.RunUntil([&] { return boss->GetCurrentState() == State::Idle; }, 300));
    const float distance = PlanarDistance(boss->transform()->localPosition(), boss->GetArenaCenter());
    EXPECT_LE(distance, EnemyBehaviourBoss::CenterArrivalDistance);
    EXPECT_GT(distance, 0.05f) << "stops at the threshold, not on the centre";
    EXPECT_NEAR(world.Now() - start, 1.9f, 0.1f) << "2.9 units at 1 unit per second";
}

// Each first step is given 0.5 s. EnemySpawning counts as an attack step and adds the end
// animation, so it hands over at 1.0; Idle adds nothing and hands over at 0.5. WalkToCenter
// ignores its duration and, already standing on the centre, ends at once.
TEST(EnemyBehaviourBossSteps, TheStepAfterAnAttackStepWaitsForTheEndAttackAnimation) {
    struct Case {
        State first;
        float idleFrom;
    };
    // The end-attack timeline lasts 0.5 s.
    for (const Case c : {Case{State::EnemySpawning, 1.0f}, Case{State::Idle, 0.5f}, Case{State::WalkToCenter, 0.0f}}) {
        // A new world for each case, so that Now() counts from zero.
        BossBehaviourWorld local;
        auto* boss = local.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(c.first, 0.5f), Step(State::PrepareToDash, 5)}));
        local.Start(boss);
        ASSERT_TRUE(local.RunUntil([&] { return boss->GetCurrentState() == State::PrepareToDash; }, 120))
            << ToString(c.first);
        EXPECT_NEAR(local.Now(), c.idleFrom, 0.05f) << ToString(c.first);
    }
}

TEST(EnemyBehaviourBossSteps, WalkRandomGoesAwayOnlyAboveOneHalf) {
    struct Case {
        float draw;
        bool away;
    };
    // The comparison is strict: a draw of exactly 0.5 still walks toward the player. The draws 0
    // and 1 cover both ends of the range.
    for (const Case c : {Case{0.5f, false}, Case{0.0f, false}, Case{0.51f, true}, Case{1.0f, true}}) {
        BossBehaviourWorld local;
        local.PlacePlayer({3, 0, 0});
        auto* boss = local.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::WalkRandom, 10)}));
        // Replaced before the start, so that the first walking step already uses the fixed draw.
        boss->SetRandomValueSource([draw = c.draw] { return draw; });
        local.Start(boss);
        local.Seconds(0.5);
        // Half a second at 1 unit per second turns the distance of 3 into about 3.5 or 2.5, and
        // the limits below leave 0.1 for frame rounding.
        const float distance = PlanarDistance(boss->GetPosition(), local.player->transform()->position());
        if (c.away) {
            EXPECT_GT(distance, 3.4f) << c.draw;
            EXPECT_FLOAT_EQ(boss->transform()->localScale().x, -1.0f) << "back to the player on its right";
        } else {
            EXPECT_LT(distance, 2.6f) << c.draw;
            EXPECT_FLOAT_EQ(boss->transform()->localScale().x, 1.0f);
        }
    }
}

TEST_F(EnemyBehaviourBossTest, WallsNextToThePlayerMoveInByTheMargin) {
    // A boss over the limit is put back to 5 - 0.5 - 0.001 = 4.499. If the player is next to that
    // wall another 0.25 comes off, giving 4.249. In a corner each axis is corrected on its own,
    // and a boss already inside is not moved, however close the player is.
    struct Case {
        const char* name;
        Vector3 boss;
        Vector2 player;
        Vector3 expected;
    };
    // Arena lines at +-5, body half-extents 0.5.
    const Case cases[] = {
        {"top, player far", {0, 4.8f, 0}, {3, -4}, {0, 4.499f, 0}},
        {"top, player just above", {0, 4.8f, 0}, {0, 5.0f}, {0, 4.249f, 0}},
        {"right, player beside", {4.8f, 0, 0}, {5.0f, 0}, {4.249f, 0, 0}},
        {"left, player far", {-4.8f, 0, 0}, {3, -4}, {-4.499f, 0, 0}},
        {"bottom-left corner", {-4.8f, -4.8f, 0}, {3, 4}, {-4.499f, -4.499f, 0}},
        {"inside", {1, 1, 0}, {1.2f, 1.2f}, {1, 1, 0}},
    };
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::Idle, 1)}));
    for (const Case& c : cases) {
        boss->transform()->SetLocalPosition(c.boss);
        boss->PushAwayFromWalls(BossBehaviourWorld::Arena(), boss->GetBossData().limitsFromBorder, c.player);
        const Vector3 at = boss->transform()->localPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.name;
    }
}

TEST_F(EnemyBehaviourBossTest, MeleeSlashesOnlyAfterTheIntroAndNotWhileWalkingAway) {
    world.bossConfiguration->introDuration = 0.5f;
    // The player stays within reach throughout, so a slash that does not happen is held back by
    // the intro or the walk and not by distance.
    world.PlacePlayer({0.5f, 0, 0});
    auto* boss = world.Boss({0, 0, 0},
                            BossBehaviourWorld::Data({Step(State::WalkFurtherFromPlayer, 0.3f), Step(State::Idle, 5)}));
    auto* slash = platform::GameObject::Create("Slash")->AddComponent<platform::PolygonCollider2D>();
    // Starts as a trigger, so that the switch to solid during the strike can be seen.
    slash->isTrigger = true;
    boss->_slashColliderList.push_back(slash);
    world.Start(boss);
    world.Seconds(0.4);
    EXPECT_FALSE(boss->HadIntro());
    EXPECT_FALSE(boss->IsMeleeAttacking()) << "no slash during the intro";

    ASSERT_TRUE(world.RunUntil([&] { return boss->HadIntro(); }, 30));
    world.Frames(1);
    ASSERT_EQ(boss->GetCurrentState(), State::WalkFurtherFromPlayer);
    // These 15 frames and the one before them take about 0.27 s, which stays inside the walking
    // step of 0.3 s.
    for (int frame = 0; frame < 15; ++frame) {
        world.Frames(1);
        ASSERT_FALSE(boss->IsMeleeAttacking()) << "walking away never slashes";
    }
    ASSERT_TRUE(world.RunUntil([&] { return boss->GetCurrentState() == State::Idle; }, 30));
    // Once the walk is over nothing holds the slash back, so it has to begin within three frames.
    ASSERT_TRUE(world.RunUntil([&] { return boss->IsMeleeAttacking(); }, 3));
    EXPECT_FALSE(slash->isTrigger) << "the slash collider is solid for the strike";
    EXPECT_EQ(std::count(world.calls.sounds.begin(), world.calls.sounds.end(), "boss_melee_hit"), 1);
    ASSERT_TRUE(world.RunUntil([&] { return !boss->IsMeleeAttacking(); }, 30));
    EXPECT_EQ(boss->_playableDirector.Get()->playableAsset(), world.idle.get()) << "idle again after the slash";
}

TEST_F(EnemyBehaviourBossTest, MinionStepsUseTheFirstSpawningEntry) {
    // The second spawning step has its own entry, 5 to 7 ogres, yet both steps are expected to
    // spawn two imps. Equal bounds of 2 in the first entry leave nothing to chance in the count.
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::EnemySpawning, 0.2f, 2, 2, "imp"),
                                                                 Step(State::Idle, 0.2f),
                                                                 Step(State::EnemySpawning, 0.2f, 5, 7, "ogre"),
                                                                 Step(State::Idle, 10)}));
    world.Start(boss);
    // The first spawning step takes 0.2 s plus 0.5 s of end animation, and Idle another 0.2 s, so
    // the second opens near 0.9 s. The closing 10 s of Idle keep the list from starting over.
    world.Seconds(2.5);
    ASSERT_EQ(world.calls.spawns.size(), 2u);
    for (const auto& spawn : world.calls.spawns) {
        EXPECT_EQ(spawn.count, 2);
        EXPECT_TRUE(spawn.forced);
        EXPECT_EQ(spawn.data.enemyId, "imp");
        EXPECT_EQ(spawn.data.enemySpawnType, EnemySpawnType::Random);
        EXPECT_TRUE(spawn.data.shouldAddInWave);
        EXPECT_FALSE(spawn.data.isFromWave);
    }
    EXPECT_EQ(std::count(world.calls.sounds.begin(), world.calls.sounds.end(), "boss_enemy_spawn"), 2);
}

TEST_F(EnemyBehaviourBossTest, AHitToZeroReportsAndStartsDyingOnce) {
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::Idle, 10)}), 10.0f);
    world.Start(boss);
    world.Frames(1);
    // Each hit reports the health left and the maximum: 10 - 4 = 6, then 6 - 6 = 0. Reaching
    // exactly zero is enough to die.
    boss->DealEnemyDamage(4, false, false, {});
    boss->DealEnemyDamage(6, false, false, {});
    EXPECT_EQ(world.calls.hits, (std::vector<std::pair<float, int32_t>>{{6.0f, 10}, {0.0f, 10}}));
    EXPECT_EQ(world.calls.loots, 1);
    world.Frames(2);
    // This hit lands on a dying boss. It must not add a report or take the health below zero.
    boss->DealEnemyDamage(3, false, false, {});
    EXPECT_EQ(world.calls.hits.size(), 2u) << "nothing is reported while the boss dies";
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), 0.0f);
    ASSERT_TRUE(world.RunUntil([&] { return !world.calls.removals.empty(); }, 120)) << "once the particles end";
    // Further frames after the removal, to show that neither the loot nor the removal comes a
    // second time.
    world.Frames(5);
    EXPECT_EQ(world.calls.loots, 1);
    EXPECT_EQ(world.calls.removals.size(), 1u);
}

TEST_F(EnemyBehaviourBossTest, AnOverkillReportsZeroHealth) {
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::Idle, 10)}), 10.0f);
    // The health would be 10 - 25 = -15, but the report stops at 0. The boss takes damage here
    // without having been started.
    boss->DealEnemyDamage(25, true, false, {});
    EXPECT_EQ(world.calls.hits, (std::vector<std::pair<float, int32_t>>{{0.0f, 10}}));
}

TEST_F(EnemyBehaviourBossTest, DamageOverTimeHitsAtEachDelayWhileSpanRemains) {
    auto* boss = world.Boss({0, 0, 0}, BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    std::vector<float> times;
    // Set on the boss itself because the test needs the time of each hit, and world.calls.hits
    // holds only the health values.
    boss->OnBossGetHit = [&](float, int32_t) { times.push_back(world.Now()); };
    // A span of 3 s with a hit each second gives three hits, and 100 - 3 * 5 = 85. Stepping 4 s
    // leaves time for a fourth, which must not come.
    auto dot = boss->DealDamageOverTime(5, 1.0f, 3.0f, false, {});
    world.Seconds(4.0);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 1.0f, 0.05f);
    EXPECT_NEAR(times[2] - times[1], 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), 85.0f);
}

TEST_F(EnemyBehaviourBossTest, IntroSlidesToTheSpawnLineAndFadesIn) {
    world.bossConfiguration->introDuration = 1.0f;
    world.bossConfiguration->yIntroSpeed = 1.0f;
    // The curve value is applied once per frame, so ten frames at 0.1 bring the boss from y = 8 to
    // about 7.
    world.bossConfiguration->yIntroCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.1f);
    world.bossConfiguration->opacityIntroSpeed = 2.0f;
    world.bossConfiguration->opacityIntroCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    auto* boss = world.Boss({1, 8, 0}, BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    boss->SetYTargetSpawn(3.0f);
    world.Start(boss);
    EXPECT_EQ(world.calls.sounds, (std::vector<std::string>{"boss_spawn"}));
    world.Frames(10);
    // The collider is a trigger while the boss slides in and becomes solid once the intro is over.
    EXPECT_TRUE(boss->_boxCollider2D.Get()->isTrigger);
    EXPECT_NEAR(boss->transform()->localPosition().y, 7.0f, 0.11f) << "0.1 per frame, not per second";
    EXPECT_LT(boss->_spriteRenderer.Get()->color.a, 0.5f);

    // In 1 s, at 0.1 per frame, the boss could travel about 6 units, more than the 5 down to the
    // line. The exact 3.0 below shows that it does not overshoot.
    ASSERT_TRUE(world.RunUntil([&] { return boss->HadIntro(); }, 70));
    EXPECT_EQ(boss->transform()->localPosition().x, 1.0f);
    EXPECT_EQ(boss->transform()->localPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(boss->_spriteRenderer.Get()->color.a, 1.0f);
    EXPECT_FALSE(boss->_boxCollider2D.Get()->isTrigger);
    EXPECT_EQ(world.calls.introsFinished, 1);
}

TEST_F(EnemyBehaviourBossTest, AnEmptyStepListFailsTheStartAndLeavesTheBossInPlace) {
    auto* boss = world.Boss({1, 2, 0}, BossBehaviourWorld::Data({}));
    world.Start(boss);
    ASSERT_EQ(world.started.Status(), platform::TaskStatus::Faulted);
    try {
        // GetResult throws the exception that faulted the start task, so FAIL is reached only if
        // it returns normally.
        world.started.GetResult();
        FAIL() << "no error";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.Message().c_str(),
                     "[EnemyBehaviourBoss] : Boss states data is missing! Name of data: BossBehaviourData.");
    }
    // The start fails before the intro begins, so even after more frames no sound has played and
    // the boss has not moved.
    world.Frames(5);
    EXPECT_FALSE(boss->HadIntro());
    EXPECT_TRUE(world.calls.sounds.empty());
    EXPECT_EQ(boss->transform()->localPosition().x, 1.0f);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourBossTest
