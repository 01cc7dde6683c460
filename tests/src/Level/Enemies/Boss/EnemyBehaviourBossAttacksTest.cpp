/*
 * Checks how the boss spawns and reuses projectiles, cluster children and target markers, how it
 * works through ranged attack steps, and how it dashes. The fixture makes two inactive templates,
 * and ArmedBoss registers them for the Plant element with the boss's own transform as slot and
 * ring centre. Some tests call the spawning methods directly on a boss that was never started.
 * Others start the boss and step the world while reading its state and the size of its projectile
 * pool. A pattern's speed curve is zero unless a test replaces it, so projectiles stay where they
 * were spawned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "Level/Enemies/Boss/BaseBossProjectile.h"
#include "Level/Enemies/Boss/EnemyBehaviourBoss.h"
#include "Level/Enemies/Boss/EnemyBossTarget.h"
#include "platform/render/TrailRenderer.h"

#include "BossBehaviourWorld.h"

using namespace boss_behaviour_test;
namespace quorvex::tests::EnemyBehaviourBossAttacksTest {

using State = BossBehaviourState;

namespace {

// Degrees counter-clockwise from the x axis; the lower half plane gives negative angles, so 240
// comes out as -120.
float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

// Signed difference wrapped into (-180, 180].
float AngleBetween(float a, float b) {
    // fmod leaves a value in (-360, 360), so one turn either way is enough: 10 - 350 = -340
    // becomes 20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

class EnemyBehaviourBossAttacksTest : public ::testing::Test {
protected:
    // The body runs after world has been constructed, so the templates are created inside its
    // scene.
    EnemyBehaviourBossAttacksTest() {
        shotTemplate = Template("Shot");
        childTemplate = Template("Child");
    }

    // An inactive template with a projectile on it.
    BaseBossProjectile* Template(const char* name) {
        auto* object = platform::GameObject::Create(name);
        auto* projectile = object->AddComponent<BaseBossProjectile>();
        object->SetActive(false);
        return projectile;
    }

    // The 1000 s wave and the default delay of 10 s give a short test a single shot at the start.
    // Tests then change just the fields they are about.
    static RangeAttackData Pattern(ProjectileBehaviour behaviour, float delay = 10.0f, float lifeTime = 100.0f) {
        RangeAttackData data;
        data.projectileBehaviour = behaviour;
        data.projectileSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        data.delayBetweenShots = delay;
        data.waveDuration = 1000.0f;
        data.projectileLifeTime = lifeTime;
        return data;
    }

    static ListOfRangedAttackStateData Attack(std::vector<RangeAttackData> patterns) {
        return ListOfRangedAttackStateData{std::move(patterns)};
    }

    // A boss at the origin whose projectile slot and ring centre are its own position.
    EnemyBehaviourBoss* ArmedBoss(BossData data, Vector3 at = {0, 0, 0}) {
        auto* boss = world.Boss(at, std::move(data));
        // These have to be set before the boss starts or spawns, because the spawning methods look
        // them up then. A missing Plant entry in the base table makes SpawnProjectiles throw.
        boss->_projectileSlot = boss->transform();
        boss->_centerOfProjectiles = boss->transform();
        boss->_baseProjectilesData.Set(ElementType::Plant, platform::ObjectRef<BaseBossProjectile>(shotTemplate));
        boss->_smallProjectilesData.Set(ElementType::Plant, platform::ObjectRef<BaseBossProjectile>(childTemplate));
        return boss;
    }

    static Vector2 Local(BaseBossProjectile* projectile) {
        const Vector3 at = projectile->transform()->localPosition();
        return {at.x, at.y};
    }

    BossBehaviourWorld world;
    BaseBossProjectile* shotTemplate = nullptr;
    BaseBossProjectile* childTemplate = nullptr;
};

// A 2 s wave with a shot every 0.5 s fires at 0, 0.5, 1 and 1.5. The 1 s pause then puts the next
// wave at 2 + 1 = 3.
TEST_F(EnemyBehaviourBossAttacksTest, BurstWavesFireEveryDelayThenPauseBetweenWaves) {
    RangeAttackData burst = Pattern(ProjectileBehaviour::BurstToPlayer, 0.5f);
    burst.waveDuration = 2.0f;
    burst.delayBetweenWaves = 1.0f;
    BossData data = BossBehaviourWorld::Data({Step(State::RangedAttack, 10), Step(State::Idle, 10)});
    data.rangedAttackData = {Attack({burst})};
    auto* boss = ArmedBoss(std::move(data));
    world.Start(boss);
    std::vector<float> shots;
    size_t seen = 0;
    for (int frame = 0; frame <= 4 * 60; ++frame) {
        // A shot is recognised by the growth of the pool. This works because the 100 s lifetime
        // keeps earlier projectiles in flight, so each shot needs a new one.
        if (boss->GetProjectiles().size() > seen) {
            seen = boss->GetProjectiles().size();
            shots.push_back(world.Now());
        }
        world.Frames(1);
    }
    const std::vector<float> expected{0.0f, 0.5f, 1.0f, 1.5f, 3.0f, 3.5f};
    // At least, not exactly: a seventh shot is due at 4 s, right where the loop ends.
    ASSERT_GE(shots.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // No shot may come early. The slack above covers the frames by which each wait overruns,
        // which add up from cycle to cycle.
        EXPECT_GE(shots[i], expected[i]) << "shot " << i;
        EXPECT_LE(shots[i], expected[i] + 0.15f) << "shot " << i << ": one frame more per cycle";
    }
}

TEST_F(EnemyBehaviourBossAttacksTest, CircledShotsDrawTheirCountAndSpaceEvenlyFromAngleZero) {
    RangeAttackData ring = Pattern(ProjectileBehaviour::Circled);
    ring.minNumberOfProjectiles = 3;
    ring.maxNumberOfProjectiles = 5;
    ring.circledDistanceBetweenProjectiles = 2.0f;
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Idle, 10)}), {1, 1, 0});
    std::set<size_t> counts;
    // If the three counts are equally likely, the chance that 40 shots miss a given one is
    // (2/3)^40, less than one in ten million.
    for (int shot = 0; shot < 40; ++shot) {
        const auto projectiles = boss->SpawnProjectiles(ring);
        counts.insert(projectiles.size());
        for (size_t i = 0; i < projectiles.size(); ++i) {
            // The boss stands at (1, 1) and is its own ring centre, so subtracting that point
            // leaves the offset from the centre.
            const Vector2 offset = Local(projectiles[i]) - Vector2{1, 1};
            EXPECT_NEAR(offset.magnitude(), 2.0f, 1e-4f);
            // Three shots belong at 0, 120 and 240 degrees, and five are 72 degrees apart. The
            // comparison goes through AngleBetween because AngleOf reports 240 as -120.
            const float expected = 360.0f / static_cast<float>(projectiles.size()) * static_cast<float>(i);
            EXPECT_NEAR(AngleBetween(AngleOf(offset), expected), 0.0f, 1e-3f) << i << " of " << projectiles.size();
        }
        for (auto* projectile : projectiles) projectile->Despawn();
    }
    // Both bounds are inclusive: 3 and 5 have to turn up as well as 4.
    EXPECT_EQ(counts, (std::set<size_t>{3, 4, 5}));

    ring.fixedNumberOfProjectiles = 6;
    EXPECT_EQ(boss->SpawnProjectiles(ring).size(), 6u) << "a fixed count wins over the drawn one";
    // Zero switches the fixed count off and the drawn count applies again. With both bounds at
    // zero the result is an empty list, not an error.
    ring.fixedNumberOfProjectiles = 0;
    ring.minNumberOfProjectiles = ring.maxNumberOfProjectiles = 0;
    EXPECT_TRUE(boss->SpawnProjectiles(ring).empty());
}

TEST_F(EnemyBehaviourBossAttacksTest, GroupShotsFanOutSymmetricallyAboutThePlayerLine) {
    struct Case {
        int32_t count;
        std::vector<float> offsets;
    };
    // A player straight above the boss puts the aim line at 90 degrees, the angle subtracted from
    // each direction below.
    world.PlacePlayer({0, 6, 0});
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    // Shot i of n lies at (i - (n - 1) / 2) * spacing from the aim line, lowest angle first. Two
    // shots spaced by 15 degrees therefore sit at -7.5 and 7.5, with none on the line itself.
    for (const Case& c : {Case{3, {-15.0f, 0.0f, 15.0f}}, Case{2, {-7.5f, 7.5f}}, Case{1, {0.0f}}}) {
        RangeAttackData group = Pattern(ProjectileBehaviour::GroupToPlayer);
        group.fixedNumberOfProjectiles = c.count;
        group.groupDistanceBetweenProjectiles = 15.0f;
        const auto projectiles = boss->SpawnProjectiles(group);
        ASSERT_EQ(projectiles.size(), c.offsets.size());
        for (size_t i = 0; i < projectiles.size(); ++i) {
            projectiles[i]->StartProjectileUpdate(group, {0, 0});
            const Vector3 d = projectiles[i]->GetBulletDirection();
            EXPECT_NEAR(AngleBetween(AngleOf({d.x, d.y}), 90.0f), c.offsets[i], 1e-3f) << c.count << " shot " << i;
        }
        for (auto* projectile : projectiles) projectile->Despawn();
    }
}

TEST_F(EnemyBehaviourBossAttacksTest, ClusterRingsStartJustOutsideTheOriginAtEqualAngles) {
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    boss->SpawnClusterRing({2, 1}, 1, 3.0f, 1.0f);
    ASSERT_EQ(boss->GetSmallProjectiles().size(), 1u);
    auto* only = boss->GetSmallProjectiles()[0].first.Get();
    // A lone child gets angle 0 and starts 0.01 to the right of the origin (2, 1).
    EXPECT_NEAR(Local(only).x, 2.01f, 1e-5f);
    EXPECT_NEAR(Local(only).y, 1.0f, 1e-5f);
    EXPECT_NEAR(only->GetBulletDirection().x, 1.0f, 1e-4f) << "flies straight out";

    boss->SpawnClusterRing({0, 0}, 4, 3.0f, 1.0f);
    // No frame has run since the first ring, so its child is still in use and cannot be taken
    // again. It keeps index 0 and the four new ones follow, hence the i + 1 below.
    ASSERT_EQ(boss->GetSmallProjectiles().size(), 5u);
    // Four children are 90 degrees apart, counter-clockwise from the x axis.
    const Vector2 expected[] = {{0.01f, 0}, {0, 0.01f}, {-0.01f, 0}, {0, -0.01f}};
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 at = Local(boss->GetSmallProjectiles()[i + 1].first.Get());
        EXPECT_NEAR(at.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(at.y, expected[i].y, 1e-5f) << i;
    }
    boss->SpawnClusterRing({0, 0}, 0, 3.0f, 1.0f);
    EXPECT_EQ(boss->GetSmallProjectiles().size(), 5u);
    EXPECT_TRUE(boss->GetProjectiles().empty()) << "children have their own pool";
}

TEST_F(EnemyBehaviourBossAttacksTest, ADashTowardAPlayerBeyondTheArenaStopsAtTheWall) {
    world.PlacePlayer({20, 0, 0});
    // At 12 units per second the boss moves 0.2 per frame. With a half-extent of 0.5 it has 4.5
    // units to the wall at 5, about 23 frames, well inside the 60 allowed below.
    world.bossConfiguration->dashSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 12.0f);
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Dash, 3.0f), Step(State::Idle, 10)}));
    world.Start(boss);
    world.Frames(1);
    ASSERT_TRUE(boss->IsDashing());
    ASSERT_TRUE(world.RunUntil([&] { return boss->GetCurrentState() == State::Idle; }, 60))
        << "the step ends at the wall, long before its 3 s";
    const float x = boss->transform()->localPosition().x;
    EXPECT_LT(x + 0.5f, 5.0f) << "back at its last position inside";
    // The boss's right edge may be at most one frame's travel, 12 / 60 = 0.2, away from the wall,
    // because only the move that would have crossed it is dropped.
    EXPECT_GT(x + 0.5f, 5.0f - 12.0f / 60.0f - 1e-4f);
    EXPECT_FALSE(boss->IsDashing());
    EXPECT_TRUE(boss->DashShouldEnd());
    world.Frames(10);
    EXPECT_FLOAT_EQ(boss->transform()->localPosition().x, x) << "no further dash movement";
}

TEST_F(EnemyBehaviourBossAttacksTest, RangedStepsTakeTheAttacksInTurnAndEachRunStartsAtTheFirst) {
    // Four ranged steps share three attacks, so the fourth wraps round to the first attack. The
    // next run of the list does not carry on with the second attack but begins at the first again,
    // which gives 1, 2, 3, 1 twice.
    BossData data = BossBehaviourWorld::Data({Step(State::RangedAttack, 0.2f), Step(State::Idle, 0.3f),
                                              Step(State::RangedAttack, 0.2f), Step(State::Idle, 0.3f),
                                              Step(State::RangedAttack, 0.2f), Step(State::Idle, 0.3f),
                                              Step(State::RangedAttack, 0.2f), Step(State::Idle, 0.3f)});
    // Each attack has its own ring size, so the number of projectiles a shot adds tells which
    // attack fired it.
    for (int32_t size : {1, 2, 3}) {
        RangeAttackData ring = Pattern(ProjectileBehaviour::Circled, 0.1f);
        ring.fixedNumberOfProjectiles = size;
        data.rangedAttackData.push_back(Attack({ring}));
    }
    auto* boss = ArmedBoss(std::move(data));
    world.Start(boss);
    // The size of every shot, grouped by ranged step.
    std::vector<std::set<size_t>> steps;
    size_t seen = 0;
    State last = State::Idle;
    // The loop ends once a ninth ranged step opens, by which time the eight compared below are
    // complete. A run takes about 4 s, so 12 s is ample.
    for (int frame = 0; frame < 12 * 60 && steps.size() < 9; ++frame) {
        // The group is opened before the pool is checked, so a shot fired on the step's first
        // frame is counted for the new step. It also means steps.back() has an element to return.
        // Starting last as Idle makes the first ranged step count as a change.
        if (boss->GetCurrentState() == State::RangedAttack && last != State::RangedAttack) steps.emplace_back();
        last = boss->GetCurrentState();
        if (boss->GetProjectiles().size() > seen) {
            steps.back().insert(boss->GetProjectiles().size() - seen);
            seen = boss->GetProjectiles().size();
        }
        world.Frames(1);
    }
    ASSERT_GE(steps.size(), 8u);
    const std::vector<size_t> expected{1, 2, 3, 1, 1, 2, 3, 1};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(steps[i], (std::set<size_t>{expected[i]})) << "ranged step " << i;
}

TEST_F(EnemyBehaviourBossAttacksTest, TheNextStepWaitsForTheEndAttackAnimationOfARangedStep) {
    BossData data = BossBehaviourWorld::Data({Step(State::RangedAttack, 0.5f), Step(State::Idle, 5)});
    data.rangedAttackData = {Attack({Pattern(ProjectileBehaviour::BurstToPlayer, 0.2f)})};
    auto* boss = ArmedBoss(std::move(data));
    world.Start(boss);
    ASSERT_TRUE(world.RunUntil([&] { return boss->GetCurrentState() == State::Idle; }, 120));
    // No start time is subtracted, because the boss is started at about time zero.
    EXPECT_NEAR(world.Now(), 1.0f, 0.05f) << "0.5 s of step and 0.5 s of end-attack timeline";
}

TEST_F(EnemyBehaviourBossAttacksTest, TwoPatternsStopTogetherWhenTheStateLeavesRangedAttack) {
    BossData data = BossBehaviourWorld::Data({Step(State::RangedAttack, 0.5f), Step(State::Idle, 10)});
    data.rangedAttackData = {Attack({Pattern(ProjectileBehaviour::BurstToPlayer, 0.2f),
                                     Pattern(ProjectileBehaviour::Circled, 0.3f)})};
    // Two ring shots and one burst shot make the three projectiles expected on the first frame.
    data.rangedAttackData[0].listRangeAttackData[1].fixedNumberOfProjectiles = 2;
    auto* boss = ArmedBoss(std::move(data));
    world.Start(boss);
    EXPECT_EQ(boss->GetProjectiles().size(), 3u) << "both patterns fire at once";
    ASSERT_TRUE(world.RunUntil([&] { return boss->GetCurrentState() == State::Idle; }, 120));
    // Counted once the state has changed. Two more seconds would have room for about ten burst
    // shots and six rings if either pattern kept firing.
    const size_t fired = boss->GetProjectiles().size();
    world.Seconds(2.0);
    EXPECT_EQ(boss->GetProjectiles().size(), fired);
}

TEST_F(EnemyBehaviourBossAttacksTest, ReturnedProjectilesAreReusedForLaterShots) {
    // A lifetime of 0.3 s against a delay of 0.5 s leaves each ring 0.2 s to get back to the pool
    // before the next shot, so four projectiles can serve the whole test.
    RangeAttackData ring = Pattern(ProjectileBehaviour::Circled, 0.5f, 0.3f);
    ring.fixedNumberOfProjectiles = 4;
    ring.circledDistanceBetweenProjectiles = 1.0f;
    ring.projectileSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
    BossData data = BossBehaviourWorld::Data({Step(State::RangedAttack, 100)});
    data.rangedAttackData = {Attack({ring})};
    auto* boss = ArmedBoss(std::move(data));
    world.Start(boss);
    ASSERT_EQ(boss->GetProjectiles().size(), 4u);
    std::set<BaseBossProjectile*> first;
    for (const auto& [projectile, used] : boss->GetProjectiles()) first.insert(projectile.Get());
    int launches = 0;
    bool wasActive = true;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        world.Frames(1);
        const bool active = boss->GetProjectiles()[0].first.Get()->gameObject()->activeSelf();
        // The pool no longer grows, so a later shot is seen as the first projectile turning from
        // inactive to active. wasActive starts as true so that the opening shot is not counted.
        if (active && !wasActive) ++launches;
        wasActive = active;
    }
    // Four seconds have room for seven or eight shots after the opening one; asking for six allows
    // for waits that overrun by some frames.
    EXPECT_GE(launches, 6) << "a shot every 0.5 s";
    ASSERT_EQ(boss->GetProjectiles().size(), 4u) << "no projectile made after the first shot";
    // Compares the objects and not just their number, so a projectile replaced by a new one would
    // fail here.
    for (const auto& [projectile, used] : boss->GetProjectiles()) EXPECT_TRUE(first.count(projectile.Get()));
}

TEST_F(EnemyBehaviourBossAttacksTest, MissingAttacksAndTemplatesFailWithTheirMessages) {
    // Returns the text of a platform exception, or "no error" when the call succeeds, so an
    // unexpected success shows up as a text mismatch. Other exception types pass through.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const platform::Exception& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    EXPECT_EQ(message([&] { boss->GetListOfRangedAttacks(0); }), "[EnemyBehaviourBoss]: There are no ranged attacks");

    BossData data = BossBehaviourWorld::Data({Step(State::Idle, 10)});
    // Attack ids wrap by the number of attacks. With two of them, id 3 lands on index 1, the empty
    // list, and the message still names the id that was asked for; id 4 lands on index 0.
    data.rangedAttackData = {Attack({Pattern(ProjectileBehaviour::Circled)}), Attack({})};
    auto* other = ArmedBoss(std::move(data));
    EXPECT_EQ(message([&] { other->GetListOfRangedAttacks(3); }),
              "[EnemyBehaviourBoss]: There are no ranged attack data for attack id: 3");
    EXPECT_EQ(other->GetListOfRangedAttacks(4).size(), 1u) << "4 wraps to the first attack";

    RangeAttackData rocket = Pattern(ProjectileBehaviour::FollowingRockets);
    // ArmedBoss fills the base and small tables but assigns no rocket template, so this lookup
    // fails while the Plant entry is still there.
    rocket.bossProjectileType = BossProjectileType::Mecha;
    EXPECT_EQ(message([&] { other->SpawnProjectiles(rocket); }),
              "[EnemyBehaviourBoss]: you forgot to assign FollowingRockets projectile type [Mecha]");
    other->_baseProjectilesData = {};
    EXPECT_EQ(message([&] { other->SpawnProjectiles(Pattern(ProjectileBehaviour::BurstToPlayer)); }),
              "[EnemyBehaviourBoss]: you forgot to assign default projectile type [Plant]");
}

TEST_F(EnemyBehaviourBossAttacksTest, OnceTheBossIsGoneIdleProjectilesGoAtOnceAndFlyingOnesAfterTheirFlight) {
    RangeAttackData ring = Pattern(ProjectileBehaviour::Circled, 10.0f, 0.5f);
    ring.fixedNumberOfProjectiles = 2;
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    auto* markerTemplate = platform::GameObject::Create("Marker")->AddComponent<EnemyBossTarget>();
    markerTemplate->gameObject()->SetActive(false);
    boss->_skyBossTarget = markerTemplate;
    const auto shot = boss->SpawnProjectiles(ring);
    for (auto* projectile : shot) projectile->StartProjectileUpdate(ring, {0, 0});
    // Just the first projectile goes back to the pool; the second keeps flying for its 0.5 s.
    shot[0]->Despawn();
    EnemyBossTarget* marker = boss->SpawnTarget();
    ASSERT_NE(marker, nullptr);
    marker->Despawn();
    // Taken before the boss is destroyed, because a raw pointer cannot tell whether its object
    // still exists, while an ObjectRef turns false once the object is gone.
    const platform::ObjectRef<BaseBossProjectile> idle(shot[0]);
    const platform::ObjectRef<BaseBossProjectile> flying(shot[1]);
    const platform::ObjectRef<EnemyBossTarget> freeMarker(marker);

    platform::Object::Destroy(boss->gameObject());
    // Two frames are about 0.03 s, far less than the flight time left to the second projectile.
    world.Frames(2);
    EXPECT_FALSE(idle) << "back in the pool with no boss: destroyed";
    EXPECT_FALSE(freeMarker);
    EXPECT_TRUE(flying) << "still flying";
    world.Seconds(1.0);
    EXPECT_FALSE(flying) << "gone after its flight";
}

TEST_F(EnemyBehaviourBossAttacksTest, TargetMarkersFollowThePlayerThenLockAndAreReused) {
    world.PlacePlayer({4, 0, 0});
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Idle, 10)}));
    auto* markerTemplate = platform::GameObject::Create("Marker")->AddComponent<EnemyBossTarget>();
    markerTemplate->gameObject()->SetActive(false);
    boss->_skyBossTarget = markerTemplate;
    EnemyBossTarget* marker = boss->SpawnTarget();
    ASSERT_NE(marker, nullptr);
    // At 2 units per second the marker is near x = 1 after 0.5 s. Following ends at 1 s near x =
    // 2, well short of the player at 4, so it is the time and not the arrival that locks it.
    auto follow = marker->FollowThePlayer(1.0f, platform::AnimationCurve::Constant(0.0f, 1.0f, 2.0f), {});
    world.Seconds(0.5);
    EXPECT_NEAR(marker->transform()->position().x, 1.0f, 0.05f) << "2 units per second toward the player";
    EXPECT_FALSE(marker->IsLocked());
    world.Seconds(0.6);
    EXPECT_TRUE(marker->IsLocked());
    const float lockedAt = marker->transform()->position().x;
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, lockedAt);

    marker->Despawn();
    EXPECT_EQ(boss->SpawnTarget(), marker) << "a free marker is taken again";
    EXPECT_EQ(boss->GetTargets().size(), 1u);
    // The second run is cut off after three frames, and the 1.5 s that follow go past the moment
    // at which it would have locked. That IsLocked is false also shows that reuse cleared the lock
    // of the first run.
    auto again = marker->FollowThePlayer(1.0f, platform::AnimationCurve::Constant(0.0f, 1.0f, 2.0f), {});
    world.Frames(3);
    marker->gameObject()->SetActive(false);
    world.Seconds(1.5);
    EXPECT_FALSE(marker->IsLocked()) << "deactivated while following: keeps its following look";
}

TEST_F(EnemyBehaviourBossAttacksTest, ADashEndsAtOnceWhenItHitsThePlayer) {
    world.PlacePlayer({4, 0, 0});
    // At 1 unit per second the boss covers 0.5 of the 4 units to the player before the hit, so
    // neither a wall nor the 3 s limit can be what ends this dash.
    world.bossConfiguration->dashSpeedCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::Dash, 3.0f), Step(State::Idle, 10)}));
    // A hit outside a dash must leave no mark, or the dash started below would end at once.
    boss->OnDashHitPlayer();
    EXPECT_FALSE(boss->DashShouldEnd()) << "not dashing yet";
    world.Start(boss);
    world.Seconds(0.5);
    ASSERT_EQ(boss->GetCurrentState(), State::Dash);
    boss->OnDashHitPlayer();
    world.Frames(2);
    EXPECT_EQ(boss->GetCurrentState(), State::Idle);
    EXPECT_FALSE(boss->IsDashing()) << "the dash notices the state change";
}

TEST_F(EnemyBehaviourBossAttacksTest, TheDashTrailGrowsToTheLockedTargetInTheLastHalfSecond) {
    world.PlacePlayer({3, 0, 0});
    // In a step of 1 s the trail belongs to the time from 0.5 s on. It is hidden at 0.4 s, about
    // halfway along its 3 units at 0.75 s, and finished at 1.15 s.
    auto* boss = ArmedBoss(BossBehaviourWorld::Data({Step(State::PrepareToDash, 1.0f), Step(State::Idle, 10)}));
    auto* trail = platform::GameObject::Create("Trail")->AddComponent<platform::TrailRenderer>();
    trail->transform()->SetParent(boss->transform(), false);
    // Switched off before the start, so that a later active state can only be the boss's doing.
    trail->gameObject()->SetActive(false);
    boss->_dashPreparationTrail = trail;
    world.Start(boss);
    world.Seconds(0.4);
    EXPECT_FALSE(trail->gameObject()->activeSelf()) << "drawn only in the last 0.5 s";
    world.Seconds(0.35);
    ASSERT_TRUE(trail->gameObject()->activeSelf());
    const float halfway = trail->transform()->position().x;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 2.5f);
    // The player moves away while the trail is still growing. Had the trail followed, its x would
    // have gone back toward 0 instead of ending at 3.
    world.PlacePlayer({0, 3, 0});
    world.Seconds(0.4);
    EXPECT_FALSE(trail->gameObject()->activeSelf()) << "put away once it reached the target";
    EXPECT_FALSE(trail->emitting);
    EXPECT_NEAR(trail->transform()->position().x, 3.0f, 1e-4f) << "toward the target locked at its start";
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourBossAttacksTest
