/*
 * Checks how a pooled boss projectile is aimed, flown, bounced, split and handed back. A BossWorld
 * supplies the player, a fake boss and stepped frames; a test fills a RangeAttackData through
 * Shot, launches it with Launch or with Make and Relaunch, steps time, then reads position, scale
 * and direction. The fake boss holds the shared state: freed lists projectiles handed back, rings
 * lists cluster bursts, and lastMessyAngle carries the spread from one shot to the next. Expected
 * values depend on the sum of the steps before them, so changing one Seconds call shifts the later
 * checks of that test.
 */
#include "Level/Enemies/Boss/BaseBossProjectile.h"

#include <gtest/gtest.h>

#include "BossWorld.h"

using namespace boss_test;

namespace quorvex::tests::BaseBossProjectileTest {

namespace {

// The speed curve is constant, so distance is simply speed times seconds. Ricochet, messy spread
// and cluster settings keep their defaults, and a test that needs them sets them on the returned
// copy.
RangeAttackData Shot(ProjectileBehaviour behaviour, float speed, float lifetime) {
    RangeAttackData data;
    data.projectileBehaviour = behaviour;
    data.projectileSpeedCurve = Constant(speed);
    data.projectileLifeTime = lifetime;
    return data;
}

class BaseBossProjectileTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so freed, rings and the remembered messy angle do
    // not leak between tests. Inside a loop of cases they do carry over.
    BossWorld w;
};

TEST_F(BaseBossProjectileTest, LaunchAimsByPattern) {
    // From (0, 0) the player stands at 45 degrees and from (3, 0) straight up at 90, so the cases
    // can tell aiming from the spawn point apart from a fixed angle.
    w.world.player->transform()->SetPosition({3, 3, 0});
    struct Case {
        ProjectileBehaviour behaviour;
        float groupOffset;  // NaN: none set
        Vector2 spawn;
        Vector2 centre;
        float expectedAngle;
    };
    // NaN marks "not set" because 0 would itself be a valid offset. It compares unequal even to
    // itself, so the loop has to test it with isnan.
    const float none = std::numeric_limits<float>::quiet_NaN();
    // A group offset is added to the angle to the player: 45 - 15 = 30 and 45 + 7.5 = 52.5. For
    // the ring patterns the angle is that of spawn minus centre: (1, 2) - (1, 1) = (0, 1) gives
    // 90, and (1, 0) - (1, 1) = (0, -1) gives -90.
    const Case cases[] = {
        {ProjectileBehaviour::BurstToPlayer, none, {0, 0}, {}, 45.0f},
        {ProjectileBehaviour::BurstClusterShots, none, {3, 0}, {}, 90.0f},
        {ProjectileBehaviour::GroupToPlayer, none, {0, 0}, {}, 45.0f},
        {ProjectileBehaviour::GroupToPlayer, -15.0f, {0, 0}, {}, 30.0f},
        {ProjectileBehaviour::GroupToPlayer, 7.5f, {0, 0}, {}, 52.5f},
        // Ring patterns fly outward from the ring's centre, whatever the player does.
        {ProjectileBehaviour::Circled, none, {1, 2}, {1, 1}, 90.0f},
        {ProjectileBehaviour::CircledClusterShots, none, {0, 1}, {1, 1}, 180.0f},
        {ProjectileBehaviour::FollowingRockets, none, {1, 0}, {1, 1}, -90.0f},
    };
    for (const Case& c : cases) {
        auto* projectile = w.Make<BaseBossProjectile>();
        projectile->ResetProjectile(c.spawn);
        if (!std::isnan(c.groupOffset)) projectile->SetGroupAngleOffset(c.groupOffset);
        projectile->StartProjectileUpdate(Shot(c.behaviour, 1, 5), c.centre);
        const Vector3 d = projectile->GetBulletDirection();
        EXPECT_NEAR(AngleOf({d.x, d.y}), c.expectedAngle, 1e-3f) << static_cast<int>(c.behaviour);
        EXPECT_NEAR(d.magnitude(), 1.0f, 1e-5f);
        // The rotation is compared through AngleDelta because -90 and 270 are the same heading,
        // and a plain difference would report 360 degrees of error.
        EXPECT_NEAR(AngleDelta(ZAngle(projectile->transform()), c.expectedAngle), 0.0f, 1e-2f);
    }
}

// The player is straight above the spawn, so the first launch goes to 90 + 15 = 105. The relaunch
// sets no offset and must come back to 90; a leftover offset would bend the next shot of a reused
// projectile. Speed 0 keeps it at the spawn point.
TEST_F(BaseBossProjectileTest, AGroupOffsetHoldsForOneLaunchOnly) {
    w.world.player->transform()->SetPosition({0, 5, 0});
    auto* projectile = w.Make<BaseBossProjectile>();
    projectile->ResetProjectile({0, 0});
    projectile->SetGroupAngleOffset(15);
    projectile->StartProjectileUpdate(Shot(ProjectileBehaviour::GroupToPlayer, 0, 5), {});
    EXPECT_NEAR(AngleOf({projectile->GetBulletDirection().x, projectile->GetBulletDirection().y}), 105.0f, 1e-3f);
    BossWorld::Relaunch(projectile, Shot(ProjectileBehaviour::GroupToPlayer, 0, 5), {0, 0});
    EXPECT_NEAR(AngleOf({projectile->GetBulletDirection().x, projectile->GetBulletDirection().y}), 90.0f, 1e-3f);
}

TEST_F(BaseBossProjectileTest, WithoutAPlayerItFacesAngleZeroAndFliesAlongX) {
    auto* projectile = w.Make<BaseBossProjectile>();
    // Injecting again replaces the player argument with null while the boss, border, configuration
    // and freeze service stay as they were.
    projectile->Inject(w.boss, nullptr, w.border, platform::ObjectRef<EnemyBossConfiguration>(w.configuration),
                       &w.world.freeze);
    BossWorld::Relaunch(projectile, Shot(ProjectileBehaviour::BurstToPlayer, 2, 5), {1, 1});
    EXPECT_EQ(projectile->GetBulletDirection(), Vector3::zero());
    // Half a second at speed 2 moves it from x = 1 to x = 2 although the bullet direction is zero.
    // The movement therefore can't be that direction times the speed, and code that reads the
    // direction must cope with a zero vector.
    w.Seconds(0.5);
    EXPECT_NEAR(BossWorld::At(projectile).x, 2.0f, 0.05f);
    EXPECT_NEAR(BossWorld::At(projectile).y, 1.0f, 1e-4f);
}

// The player is at 90 degrees, and an opening angle of 30 reaches that far to both sides, so shots
// lie between 60 and 120. The boss keeps the last angle, which lets separate projectiles hold
// their distance from one another.
TEST_F(BaseBossProjectileTest, MessyShotsStayInTheConeAndKeepTheirMinimumSpread) {
    w.world.player->transform()->SetPosition({0, 5, 0});
    RangeAttackData data = Shot(ProjectileBehaviour::BurstToPlayerMessy, 0, 5);
    data.messyOpeningAngle = 30;
    bool below = false, above = false;
    for (int i = 0; i < 40; ++i) {
        auto* projectile = w.Launch<BaseBossProjectile>(data, {0, 0});
        const Vector3 d = projectile->GetBulletDirection();
        const float angle = AngleOf({d.x, d.y});
        EXPECT_GE(angle, 60.0f - 1e-3f);
        EXPECT_LE(angle, 120.0f + 1e-3f);
        EXPECT_NEAR(w.boss->lastMessyAngle, angle, 1e-3f) << "every shot is remembered on the boss";
        below |= angle < 85.0f;
        above |= angle > 95.0f;
    }
    // Both sides must be hit by more than 5 degrees. With angles spread evenly over the cone, 25
    // of its 60 degrees count for each side, so 40 shots that all miss one side are practically
    // impossible.
    EXPECT_TRUE(below && above) << "without a minimum the cone is used on both sides";

    // A cone narrower than the minimum: every angle near the last is pushed out and clamped.
    data.messyOpeningAngle = 5;
    data.messyMinAngleBetweenShots = 20;
    // The cone is now 85 to 95. With the last shot at 88, no angle in it is 20 away, so the push
    // leads to 108 or 68 and the clamp brings that back to 95 or 85. The clamp wins over the
    // minimum.
    for (float last : {88.0f, 92.0f}) {
        w.boss->hasLastMessyAngle = true;
        w.boss->lastMessyAngle = last;
        auto* projectile = w.Launch<BaseBossProjectile>(data, {0, 0});
        const Vector3 d = projectile->GetBulletDirection();
        const float angle = AngleOf({d.x, d.y});
        EXPECT_TRUE(std::abs(angle - 95.0f) < 1e-3f || std::abs(angle - 85.0f) < 1e-3f) << angle;
    }
    // A wide cone: an angle within the minimum above the last is pushed to last + minimum.
    data.messyOpeningAngle = 90;
    data.messyMinAngleBetweenShots = 30;
    int pushed = 0;
    for (int i = 0; i < 40; ++i) {
        // Set again before each launch, because the launch overwrites it with its own angle and
        // the next shot would be measured from there.
        w.boss->lastMessyAngle = 10;
        auto* projectile = w.Launch<BaseBossProjectile>(data, {0, 0});
        const Vector3 d = projectile->GetBulletDirection();
        const float angle = AngleOf({d.x, d.y});
        // The cone is 0 to 180 and the last angle 10. A roll of 25 is pushed up to 10 + 30 = 40; a
        // roll of 5 is pushed down to -20 and clamped to 0. Nothing may land between 0 and 40.
        const bool atLowerEdge = std::abs(angle) < 1e-3f;
        EXPECT_TRUE(angle >= 40.0f - 1e-3f || atLowerEdge) << angle;
        pushed += std::abs(angle - 40.0f) < 1e-3f ? 1 : 0;
    }
    EXPECT_GT(pushed, 0);
}

TEST_F(BaseBossProjectileTest, FliesItsLifetimeScalesOutAndGoesBackToThePoolOnce) {
    w.world.player->transform()->SetPosition({10, 0, 0});
    auto* projectile = w.Make<BaseBossProjectile>({2, 2, 1});
    BossWorld::Relaunch(projectile, Shot(ProjectileBehaviour::BurstToPlayer, 2, 1), {0, 0});
    // Read before a frame has run, so the launch call itself must set the zero scale. Otherwise a
    // reused projectile would show at its old size for a frame.
    EXPECT_EQ(projectile->transform()->localScale(), Vector3::zero()) << "a launch starts at scale 0";
    w.Seconds(0.1);
    const float growing = projectile->transform()->localScale().x;
    EXPECT_GT(growing, 0.5f);
    EXPECT_LT(growing, 1.5f);
    w.Seconds(0.2);
    EXPECT_EQ(projectile->transform()->localScale(), Vector3(2, 2, 1)) << "scale-in ends on the template's scale";
    // Now 0.5 s after the launch: 2 units per second give x = 1, so the flight runs during the
    // scale-in too and does not wait for it.
    w.Seconds(0.2);
    EXPECT_NEAR(BossWorld::At(projectile).x, 1.0f, 0.05f);

    // This reaches 1.1 s, just past the lifetime of 1. The shot stands at 2 x 1 = 2 units and is
    // still shrinking, so it must not be handed back yet; at 1.4 s it must be.
    w.Seconds(0.6);
    EXPECT_FALSE(projectile->IsInactive());
    EXPECT_LT(projectile->transform()->localScale().x, 2.0f) << "it scales out after its lifetime";
    EXPECT_NEAR(BossWorld::At(projectile).x, 2.0f, 0.05f) << "and stops moving then";
    w.Seconds(0.3);
    EXPECT_TRUE(projectile->IsInactive());
    EXPECT_FALSE(projectile->gameObject()->activeSelf());
    ASSERT_EQ(w.boss->freed.size(), 1u);
    EXPECT_EQ(w.boss->freed[0], projectile);
}

TEST_F(BaseBossProjectileTest, AFrozenGameHoldsProjectilesStill) {
    auto* projectile = w.Launch<BaseBossProjectile>(Shot(ProjectileBehaviour::BurstToPlayer, 2, 1), {0, 0});
    w.Seconds(0.1);
    w.world.freeze.Freeze();
    // One frame passes between freezing and sampling, so the values compared later are those of a
    // projectile that has already met the freeze.
    w.Frames(1);
    const Vector2 at = BossWorld::At(projectile);
    const Vector3 scale = projectile->transform()->localScale();
    // Three seconds are well beyond the lifetime of 1. After the unfreeze about 0.9 s of flight is
    // left, and 1.3 s also covers the scale-out.
    w.Seconds(3);
    EXPECT_EQ(BossWorld::At(projectile), at);
    EXPECT_EQ(projectile->transform()->localScale(), scale);
    EXPECT_FALSE(projectile->IsInactive()) << "its lifetime does not run";
    w.world.freeze.Unfreeze();
    w.Seconds(1.3);
    EXPECT_TRUE(projectile->IsInactive());
}

TEST_F(BaseBossProjectileTest, APlayerContactStopsTheFlightWithoutASecondDespawn) {
    auto* projectile = w.Launch<BaseBossProjectile>(Shot(ProjectileBehaviour::BurstToPlayer, 2, 1), {0, 0});
    w.Seconds(0.2);
    // Despawn is called directly in place of a real contact. The projectile goes back at 0.2 s,
    // and the two seconds after it pass the moment its lifetime would have ended, where a flight
    // still running would free it a second time.
    projectile->Despawn();
    const Vector2 at = BossWorld::At(projectile);
    w.Seconds(2);
    EXPECT_EQ(BossWorld::At(projectile), at);
    EXPECT_EQ(w.boss->freed.size(), 1u);
}

TEST_F(BaseBossProjectileTest, AReusedProjectileRunsOnlyItsNewFlight) {
    auto* projectile = w.Launch<BaseBossProjectile>(Shot(ProjectileBehaviour::BurstToPlayer, 2, 1), {0, 0});
    w.Seconds(0.2);
    projectile->Despawn();
    // Taken again in the same frame, before the old flight notices it was despawned.
    BossWorld::Relaunch(projectile, Shot(ProjectileBehaviour::BurstToPlayer, 1, 3), {0, 0});
    // The old flight had 0.8 s left, so its end falls inside this wait. If it still ran, its speed
    // of 2 would add to the new 1 and its end would free the projectile again.
    w.Seconds(1.5);
    EXPECT_NEAR(BossWorld::At(projectile).x, 1.5f, 0.05f) << "one unit per second, not the old flight's two more";
    EXPECT_FALSE(projectile->IsInactive()) << "the old flight's end does not despawn the new one";
    EXPECT_EQ(w.boss->freed.size(), 1u);
}

TEST_F(BaseBossProjectileTest, RicochetPutsItBackInsideWithTheDirectionMirrored) {
    // Arena: left -2, right 6, top 8, bottom -2. The game is frozen so only the wall test moves it.
    struct Case {
        Vector2 centre;  // launch from (0, 0) outward from here
        Vector2 crossedAt;
        Vector2 expectedAt;
        Vector2 expectedDirection;
    };
    const float s = std::sqrt(0.5f);
    // The direction is (0, 0) minus the centre, so centre (1, 0) flies along (-1, 0). A crossing
    // puts the shot 0.1 inside the wall, -2.5 to -1.9 on the left and 6.5 to 5.9 on the right, and
    // flips only the component that faces the wall.
    const Case cases[] = {
        {{1, 0}, {-2.5f, 3}, {-1.9f, 3}, {1, 0}},
        {{1, 1}, {-2.01f, 4}, {-1.9f, 4}, {s, -s}},
        {{-1, 0}, {6.5f, 1}, {5.9f, 1}, {-1, 0}},
        {{-1, -1}, {2, 9}, {2, 7.9f}, {s, -s}},
        {{1, 1}, {2, -3}, {2, -1.9f}, {-s, s}},
        // Beyond the left and the top at once: only the left wall is handled in this frame.
        {{1, -1}, {-3, 9}, {-1.9f, 9}, {s, s}},
    };
    w.world.freeze.Freeze();
    for (const Case& c : cases) {
        RangeAttackData data = Shot(ProjectileBehaviour::Circled, 1, 5);
        data.shouldRicochet = true;
        auto* projectile = w.Launch<BaseBossProjectile>(data, {0, 0}, c.centre);
        // The depth of 0.5 is there to be lost: the check below expects 0, so a bounce writes the
        // whole position and not just x and y.
        projectile->transform()->SetLocalPosition({c.crossedAt.x, c.crossedAt.y, 0.5f});
        w.Frames(1);
        const Vector3 p = projectile->transform()->localPosition();
        EXPECT_NEAR(p.x, c.expectedAt.x, 1e-4f) << c.crossedAt.x << "," << c.crossedAt.y;
        EXPECT_NEAR(p.y, c.expectedAt.y, 1e-4f) << c.crossedAt.x << "," << c.crossedAt.y;
        EXPECT_EQ(p.z, 0.0f);
        const Vector3 d = projectile->GetBulletDirection();
        EXPECT_NEAR(d.x, c.expectedDirection.x, 1e-4f);
        EXPECT_NEAR(d.y, c.expectedDirection.y, 1e-4f);
        EXPECT_NEAR(AngleDelta(ZAngle(projectile->transform()), AngleOf(c.expectedDirection)), 0.0f, 1e-2f);
    }
}

TEST_F(BaseBossProjectileTest, ARicochetingShotStaysInTheArena) {
    w.world.player->transform()->SetPosition({-10, 0, 0});
    RangeAttackData data = Shot(ProjectileBehaviour::BurstToPlayer, 6, 3);
    data.shouldRicochet = true;
    auto* projectile = w.Launch<BaseBossProjectile>(data, {0, 0});
    float minX = 0, maxX = 0;
    // 150 frames are 2.5 s, or 15 units at speed 6: 2 to the left wall, 8 across to the right one
    // and part of the way back. The lifetime of 3 does not end in that time. One frame moves 0.1,
    // hence the 0.11 allowed beyond a wall.
    for (int i = 0; i < 150; ++i) {
        w.Frames(1);
        const float x = BossWorld::At(projectile).x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        EXPECT_GT(x, -2.0f - 0.11f);
        EXPECT_LT(x, 6.0f + 0.11f);
    }
    EXPECT_LT(minX, -1.8f) << "it reached the left wall";
    EXPECT_GT(maxX, 5.8f) << "and crossed back to the right one";
}

TEST_F(BaseBossProjectileTest, ClusterShotsSpreadOncePerFlight) {
    struct Case {
        const char* name;
        ClusterSpreadTriggerMode mode;
        bool ricochet;
        size_t rings;
        bool atWall;  // else at the end of its lifetime
    };
    // At speed 4 the wall at -2 is reached after 0.5 s, half the lifetime. In Both mode the wall
    // spends the burst, so the end of the lifetime adds no second ring. Without ricochet the wall
    // does not trigger at all and OnWallHit yields none.
    const Case cases[] = {
        {"both, wall first", ClusterSpreadTriggerMode::Both, true, 1, true},
        {"wall only", ClusterSpreadTriggerMode::OnWallHit, true, 1, true},
        {"wall without ricochet", ClusterSpreadTriggerMode::OnWallHit, false, 0, false},
        {"time, passing the wall", ClusterSpreadTriggerMode::Time, true, 1, false},
        {"time", ClusterSpreadTriggerMode::Time, false, 1, false},
    };
    w.world.player->transform()->SetPosition({-10, 0, 0});
    for (const Case& c : cases) {
        // The boss is shared by the cases, so the counts of the previous one have to go before the
        // next launch.
        w.boss->rings.clear();
        w.boss->freed.clear();
        RangeAttackData data = Shot(ProjectileBehaviour::BurstClusterShots, 4, 1);
        data.shouldRicochet = c.ricochet;
        data.clusterSpreadTriggerMode = c.mode;
        data.clusterChildProjectileCount = 6;
        data.clusterChildProjectileSpeed = 3;
        data.clusterChildProjectileLifeSpan = 0.7f;
        auto* projectile = w.Launch<BaseBossProjectile>(data, {0, 0});
        w.Seconds(1.6);
        ASSERT_EQ(w.boss->rings.size(), c.rings) << c.name;
        EXPECT_TRUE(projectile->IsInactive()) << c.name;
        EXPECT_EQ(w.boss->freed.size(), 1u) << c.name;
        if (c.rings == 0) continue;
        const ClusterRing& ring = w.boss->rings[0];
        EXPECT_EQ(ring.count, 6);
        EXPECT_EQ(ring.childSpeed, 3.0f);
        EXPECT_EQ(ring.lifetime, 0.7f);
        if (c.atWall) {
            EXPECT_NEAR(ring.origin.x, -1.9f, 1e-3f) << c.name;
        } else if (c.ricochet) {
            // It turns at the wall after 0.5 s, is put at -1.9 and flies back for the other 0.5 s:
            // -1.9 + 4 x 0.5 = 0.1.
            EXPECT_NEAR(ring.origin.x, 0.1f, 0.15f) << c.name << ": bounced, then flew on";
        } else {
            EXPECT_NEAR(ring.origin.x, -4.0f, 0.15f) << c.name;
        }
    }
}

TEST_F(BaseBossProjectileTest, AfterTheBossIsGoneIdleProjectilesGoAtOnceAndFlyingOnesWhenTheyLand) {
    auto* idle = w.Launch<BaseBossProjectile>(Shot(ProjectileBehaviour::BurstToPlayer, 1, 0.2f), {0, 0});
    auto* flying = w.Launch<BaseBossProjectile>(Shot(ProjectileBehaviour::BurstToPlayer, 1, 2), {0, 0});
    w.Seconds(0.6);
    ASSERT_TRUE(idle->IsInactive());
    // References and a copy of the token are taken while both projectiles exist. Later the raw
    // pointers may dangle, but a reference can still be asked whether its object is gone.
    const platform::ObjectRef<BaseBossProjectile> idleRef(idle);
    const platform::ObjectRef<BaseBossProjectile> flyingRef(flying);
    const platform::CancellationToken flyingToken = flying->GetProjectileToken();
    platform::Object::Destroy(w.boss->gameObject());
    w.Frames(2);
    EXPECT_TRUE(idleRef.IsNull());
    ASSERT_FALSE(flyingRef.IsNull());
    EXPECT_EQ(flying->GetEnemyBehaviourBoss(), nullptr);
    EXPECT_FALSE(flyingToken.IsCancellationRequested());
    // This brings the flight to about 2.6 s, past its lifetime of 2 and the scale-out. With no
    // boss to take it back, the landing ends in destruction, and only then is the token cancelled.
    w.Seconds(2);
    EXPECT_TRUE(flyingRef.IsNull()) << "landed without its boss, it is destroyed";
    EXPECT_TRUE(flyingToken.IsCancellationRequested()) << "and its tasks end with it";
}

}  // namespace

}  // namespace quorvex::tests::BaseBossProjectileTest
